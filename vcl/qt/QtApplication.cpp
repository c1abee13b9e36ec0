// The application and its resources on Qt.

#include "Exceptions.h"
#include "PamImages.h"
#include "QtAccessibility.h"
#include "QtApplicationEnd.h"
#include "QtApplicationStart.h"
#include "WidgetSet.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <filesystem>

namespace vcl::widgetset {

namespace {

QApplication* TheQApplication = nullptr;

// Programs built on the library take no command line; Qt is given only their own path.
// QApplication keeps referring to these for as long as it lives.
std::string ProgramPath;
int ArgumentCount = 1;
char* Arguments[] = {nullptr, nullptr};

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The icon is stored as plain pixels: decoding an image file would make Qt load every
// image-format plugin it has at start.
void SetApplicationIcon() {
    const std::optional<std::string> data = LoadResourceText("MAINICON");
    if (!data)
        return;
    QIcon icon;
    try {
        for (const TRgbaImage& image : ReadPamImages(*data))
            icon.addPixmap(QPixmap::fromImage(QImage(image.Pixels.data(), image.Width, image.Height,
                                                     image.Width * 4, QImage::Format_RGBA8888)));
    } catch (const EReadError& error) {
        qWarning("The window has no icon: %s", error.what());
        return;
    }
    QApplication::setWindowIcon(icon);
}

} // namespace

void InitializeApplication() {
    if (TheQApplication)
        return;
    if (!DisplayAvailable())
        throw Exception("there is no display to show the window on (DISPLAY is not set)");
    ProgramPath = ExecutableFile();
    Arguments[0] = ProgramPath.data();
    // The library scales forms itself, in device pixels, as the desktop's density asks;
    // Qt's own scaling on top would round fonts to whole logical pixels. Qt then reports the
    // desktop's density (Xft.dpi) as the screen's logical dpi. Where the desktop gives the
    // screens' scales in QT_SCREEN_SCALE_FACTORS (as KDE Plasma does on X11), Qt's scaling
    // stays on: that scale then counts instead of the dpi, as it does for Qt's own windows.
    if (qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TheQApplication = qt::StartQApplication(ArgumentCount, Arguments);
    qt::EndWhenTheDisplayIsLost();
    qt::InstallAccessibleInterfaces();
    QGuiApplication::setDesktopFileName(QStringLiteral(VCL_DESKTOP_FILE_NAME));
    // The loop ends when the face says so, as the main form closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SetApplicationIcon();
}

void FinalizeApplication() {
    delete TheQApplication;
    TheQApplication = nullptr;
}

// Linux names the running executable here; it is known before Qt is started.
std::string ExecutableFile() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::optional<std::string> LoadResourceText(std::string_view Name) {
    QFile resource(QStringLiteral(":/") +
                   QString::fromLatin1(Name.data(), static_cast<qsizetype>(Name.size())));
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll().toStdString();
}

void RunMessageLoop() {
    QApplication::exec();
}

void QuitMessageLoop() {
    QApplication::quit();
}

} // namespace vcl::widgetset
