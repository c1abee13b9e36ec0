// Prints the height of "0" in "Arial" of each given pixel size, as Qt measures it with this
// machine's fonts: the tests' own ruler for the window's scaling.
//
//   zero-height PIXELS...

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: zero-height PIXELS...\n", stderr);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        QFont font("Arial");
        font.setPixelSize(std::atoi(argv[i]));
        std::printf("%d\n", QFontMetrics(font).height());
    }
}
