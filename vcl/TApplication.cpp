#include "TApplication.h"

#include "WidgetSet.h"
#include "core/ApplicationTitle.h"

#include <iostream>

namespace vcl {

namespace {
TApplication TheApplication;
} // namespace

TApplication* Application = &TheApplication;

TApplication::~TApplication() {
    DestroyComponents();
    if (initialized)
        widgetset::FinalizeApplication();
}

void TApplication::Initialize() {
    widgetset::InitializeApplication();
    initialized = true;
    Title = ApplicationTitleFrom(widgetset::ExecutableFile());
}

void TApplication::Run() {
    if (!MainForm)
        return;
    MainForm->Show();
    widgetset::RunMessageLoop();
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
