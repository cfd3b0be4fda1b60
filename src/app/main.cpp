#include "program.h"

#include "platform/application_start.h"
#include "platform/command_line.h"
#include "resources/bitmaps.h"

int main(int argc, char *argv[])
{
    const auto application = rastly::platform::openApplication(argc, argv);
    QApplication::setWindowIcon(rastly::resources::programIcon());
    rastly::app::Program program(QCoreApplication::applicationDirPath());
    switch (program.start(rastly::platform::programCommandLine(QCoreApplication::arguments()))) {
    case rastly::app::Program::Start::Refused:
        return 1;
    case rastly::app::Program::Start::AnotherCopyRuns:
        return 0;
    case rastly::app::Program::Start::Running:
        break;
    }
    return application->exec();
}
