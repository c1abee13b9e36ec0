// The application and its resources on Qt.

#include "Exceptions.h"
#include "WidgetSet.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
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

} // namespace

void InitializeApplication() {
    if (TheQApplication)
        return;
    if (!DisplayAvailable())
        throw Exception("there is no display to show the window on (DISPLAY is not set)");
    ProgramPath = ExecutableFile();
    Arguments[0] = ProgramPath.data();
    TheQApplication = new QApplication(ArgumentCount, Arguments);
    if (QFile::exists(QStringLiteral(":/MAINICON")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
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

} // namespace vcl::widgetset
