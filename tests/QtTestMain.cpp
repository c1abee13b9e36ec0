// Runs window tests on Qt's offscreen platform with the application object initialised: on
// a desktop too, where they would otherwise take the real screen and start a real browser.

#include <Vcl.h>

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QUORVANE_TEST_SCREEN);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
