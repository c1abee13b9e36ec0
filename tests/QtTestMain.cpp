// Runs window tests on Qt's offscreen platform with the application object initialised: on
// a desktop too, where they would otherwise take the real screen and start a real browser.

#include <Vcl.h>

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QUORVANE_TEST_SCREEN);
    Application->Initialize();
    const int failed = RUN_ALL_TESTS();
    // Qt's application object goes before the process ends, as at the end of the program's
    // own run: Qt 6.11 leaves the FreeType faces of its font cache behind when it outlives main.
    delete qApp;
    return failed;
}
