#include "QtApplicationEnd.h"

#include "ApplicationTitle.h"
#include "QtApplicationDisplay.h"
#include "WidgetSet.h"

#include <QGuiApplication>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vcl::qt {

namespace {

QtMessageHandler PreviousHandler = nullptr;
// Made while all is well, so that nothing is looked up once the display has gone.
std::string LostDisplayLine;
std::atomic_flag Ending;

// Qt's words as it finds the connection gone: "The X11 connection broke (error 1). Did the
// X11 server die?", "The Wayland connection broke. Did the Wayland compositor die?", "The
// Wayland connection experienced a fatal error: Protocol error".
bool TellsOfALostDisplay(const QString& Message) {
    return Message.startsWith(QLatin1StringView("The X11 connection broke")) ||
           Message.startsWith(QLatin1StringView("The Wayland connection "));
}

void OnMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (!TellsOfALostDisplay(Message)) {
        PreviousHandler(Type, Context, Message);
        return;
    }
    // The thread that comes second waits for the first to end the process.
    if (Ending.test_and_set())
        for (;;)
            pause();
    std::fflush(stdout);
    std::fflush(stderr);
    for (std::size_t written = 0; written < LostDisplayLine.size();) {
        const ssize_t count = write(STDERR_FILENO, LostDisplayLine.data() + written,
                                    LostDisplayLine.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    std::_Exit(1);
}

} // namespace

void EndWhenTheDisplayIsLost() {
    const std::string platform = QGuiApplication::platformName().toStdString();
    // A desktop that restarts its compositor asks Qt to reconnect to the new one instead.
    if (platform.starts_with("wayland") &&
        qEnvironmentVariableIntValue("QT_WAYLAND_RECONNECT") == 1)
        return;
    LostDisplayLine = ApplicationTitleFrom(widgetset::ExecutableFile()) + ": lost " +
                      DisplayInWords(platform) + "\n";
    PreviousHandler = qInstallMessageHandler(OnMessage);
}

} // namespace vcl::qt
