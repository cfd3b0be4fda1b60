// Runs the tests inside a QApplication on Qt's offscreen platform, with the screen that
// RASTLY_TEST_SCREENS names (a screen description file), or 640 x 480 at ratio 1; or on the
// X server of DISPLAY when RASTLY_TEST_ON_X is set, for what only a real window system shows.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *screens = std::getenv("RASTLY_TEST_SCREENS");
    const QByteArray platform =
        std::getenv("RASTLY_TEST_ON_X")
            ? QByteArray("xcb")
            : "offscreen:configfile=" + QByteArray(screens ? screens : RASTLY_TEST_SCREEN_DIR "/640x480.json");
    qputenv("QT_QPA_PLATFORM", platform);
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
