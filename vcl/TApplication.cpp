#include "TApplication.h"

#include "WidgetSet.h"
#include "core/ApplicationTitle.h"

#include <iostream>

namespace vcl {

namespace {
TApplication TheApplication;
} // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
    Title = ApplicationTitleFrom(widgetset::ExecutableFile());
    widgetset::InitializeApplication();
    initialized = true;
}

void TApplication::Run() {
    if (!MainForm)
        return;
    MainForm->Show();
    widgetset::RunMessageLoop();
    // Freed here, while the toolkit is whole; at exit its own globals may already be gone.
    DestroyComponents();
    widgetset::FinalizeApplication();
    initialized = false;
}

void TApplication::ShowException(const std::exception& E) {
    std::cerr << (Title.empty() ? "Error" : Title) << ": " << E.what() << '\n';
    if (initialized)
        widgetset::ShowErrorBox(Title, E.what());
}

void TApplication::ComponentRemoved(TComponent* Component) {
    if (Component == MainForm)
        MainForm = nullptr;
}

} // namespace vcl
