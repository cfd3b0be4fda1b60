#include "program.h"

#include "resources/bitmaps.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(rastly::resources::programIcon());
    rastly::app::Program program(QCoreApplication::applicationDirPath());
    if (!program.start())
        return 1;
    return application.exec();
}
