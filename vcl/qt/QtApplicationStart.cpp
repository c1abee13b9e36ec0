#include "QtApplicationStart.h"

#include "ApplicationTitle.h"
#include "QtApplicationDisplay.h"
#include "WidgetSet.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace vcl::qt {

namespace {

// The standard error of the process, written to a file in memory until it is put back.
class HeldStandardError {
public:
    HeldStandardError() {
        std::fflush(stderr);
        held = memfd_create("held-stderr", MFD_CLOEXEC);
        original = dup(STDERR_FILENO);
        if (held < 0 || original < 0 || dup2(held, STDERR_FILENO) < 0)
            Close();
    }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;
    ~HeldStandardError() { Close(); }

    // Puts the standard error back, and writes to it what was held when Replay is true.
    void PutBack(bool Replay) {
        if (original < 0)
            return;
        std::fflush(stderr);
        dup2(original, STDERR_FILENO);
        if (Replay) {
            char buffer[4096];
            off_t offset = 0;
            for (ssize_t count; (count = pread(held, buffer, sizeof buffer, offset)) > 0;) {
                std::fwrite(buffer, 1, static_cast<std::size_t>(count), stderr);
                offset += count;
            }
            std::fflush(stderr);
        }
        Close();
    }

private:
    void Close() {
        if (held >= 0)
            close(held);
        if (original >= 0)
            close(original);
        held = original = -1;
    }

    int held = -1;
    int original = -1;
};

HeldStandardError* HeldWhileStarting = nullptr;
QtMessageHandler PreviousHandler = nullptr;
// The platforms Qt tried, in order, as its messages name them, and whether it has each.
struct TTriedPlatform {
    std::string Name;
    bool Installed;
};
std::vector<TTriedPlatform> TriedPlatforms;

// The display a platform of Qt's would have connected to, in words.
std::string DisplayOf(const TTriedPlatform& Tried) {
    if (!Tried.Installed)
        return "Qt's platform " + Tried.Name + " (it is not installed)";
    return DisplayInWords(Tried.Name);
}

std::string UnreachableDisplays(const QString& FatalMessage) {
    std::vector<std::string> displays;
    for (const TTriedPlatform& platform : TriedPlatforms) {
        std::string display = DisplayOf(platform);
        if (std::find(displays.begin(), displays.end(), display) == displays.end())
            displays.push_back(std::move(display));
    }
    if (displays.empty())
        return "Qt could not start: " + FatalMessage.section(QLatin1Char('\n'), 0, 0).toStdString();
    std::string reason = "could not reach " + displays.front();
    for (std::size_t i = 1; i < displays.size(); ++i)
        reason += ", nor " + displays[i];
    return reason;
}

// Qt names each platform it fails to load: 'Could not load the Qt platform plugin "xcb" in
// "" even though it was found.', 'Could not find the Qt platform plugin "x" in ""'.
void NoteTriedPlatform(const QString& Message) {
    static const QLatin1StringView marker("platform plugin \"");
    const qsizetype start = Message.indexOf(marker);
    if (start < 0)
        return;
    const qsizetype nameStart = start + marker.size();
    const qsizetype nameEnd = Message.indexOf(QLatin1Char('"'), nameStart);
    if (nameEnd > nameStart)
        TriedPlatforms.push_back({Message.mid(nameStart, nameEnd - nameStart).toStdString(),
                                  !Message.startsWith(QLatin1StringView("Could not find"))});
}

void OnMessageWhileStarting(QtMsgType Type, const QMessageLogContext& Context,
                            const QString& Message) {
    if (Type != QtFatalMsg) {
        NoteTriedPlatform(Message);
        PreviousHandler(Type, Context, Message);
        return;
    }
    // Qt cannot go on from here; the program ends without the core dump of abort().
    HeldWhileStarting->PutBack(false);
    std::fprintf(stderr, "%s: %s\n", ApplicationTitleFrom(widgetset::ExecutableFile()).c_str(),
                 UnreachableDisplays(Message).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

QApplication* StartQApplication(int& ArgumentCount, char** Arguments) {
    HeldStandardError held;
    HeldWhileStarting = &held;
    TriedPlatforms.clear();
    PreviousHandler = qInstallMessageHandler(OnMessageWhileStarting);
    auto* application = new QApplication(ArgumentCount, Arguments);
    qInstallMessageHandler(PreviousHandler);
    HeldWhileStarting = nullptr;
    held.PutBack(true);
    return application;
}

} // namespace vcl::qt
