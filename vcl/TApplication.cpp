#include "TApplication.h"

#include "ApplicationHooks.h"
#include "TForm.h"
#include "WidgetSet.h"
#include "core/ApplicationTitle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vcl {

// Made before main and never destroyed (see TApplication).
TApplication* Application = new TApplication;

void TApplication::Initialize() {
    Title = ApplicationTitleFrom(widgetset::ExecutableFile());
    widgetset::InitializeApplication();
    initialized = true;
}

void TApplication::LoadForm(TForm& Form) {
    try {
        Form.Load();
    } catch (...) {
        delete &Form;
        throw;
    }
    if (!MainForm)
        MainForm = &Form;
}

void TApplication::Run() {
    if (!MainForm)
        return;
    MainForm->Show();
    widgetset::RunMessageLoop();
    Finalize();
}

void TApplication::Finalize() {
    DestroyComponents();
    if (!initialized)
        return;
    widgetset::FinalizeApplication();
    initialized = false;
}

void TApplication::Terminate() {
    widgetset::QuitMessageLoop();
}

void TApplication::ShowException(const std::exception& E) {
    // Plain stdio, and no formatting: iostreams would add their locale machinery to every
    // program, printf its formatter. One line, written at once.
    const std::string line =
        (Title.empty() ? std::string("Error") : Title) + ": " + E.what() + "\n";
    std::fputs(line.c_str(), stderr);
    if (initialized)
        widgetset::ShowErrorBox(MainForm ? MainForm->Handle : nullptr, Title, E.what());
}

void TApplication::ComponentRemoved(TComponent* Component) {
    if (Component == MainForm)
        MainForm = nullptr;
}

void HandleException(const std::exception& E) {
    Application->ShowException(E);
}

void FormClosed(const TForm& Form) {
    if (Application->MainForm == &Form)
        Application->Terminate();
}

// The windows are left to the session, which takes them down with the process: doing it here
// would only hold the session up (under Wine with no window manager, a second a window).
void SessionEnded() {
    std::exit(0);
}

} // namespace vcl
