#pragma once

#include "TComponent.h"

#include <exception>
#include <string>

namespace vcl {

class TForm;

// The program's application object: it owns the forms, knows the main form and runs the
// message loop. It is never destroyed: the forms are freed by Finalize, where Run ends or
// after a failed start, while the toolkit is whole; when the process ends any other way (the
// toolkit ending it from inside its loop, the session ending), what is left is left to the
// system, since static destructors run after the toolkit's own globals may be gone.
class TApplication : public TComponent {
public:
    TApplication() : TComponent(nullptr) {}
    std::string_view ClassName() const override { return "TApplication"; }

    // Captions the message boxes. Unless the program sets it: the executable's name.
    std::string Title;
    // The first form created; closing it ends Run.
    TForm* MainForm = nullptr;

    // Connects to the display. Throws Exception when there is none.
    void Initialize();

    // Creates a form of TFormClass from its description and stores it in Reference; the
    // first form created becomes the main form. Throws EReadError, with nothing kept,
    // when the description cannot be used.
    template <class TFormClass> void CreateForm(TFormClass*& Reference) {
        auto* form = new TFormClass(this);
        Reference = form;
        try {
            LoadForm(*form);
        } catch (...) {
            Reference = nullptr;
            throw;
        }
    }

    // Shows the main form and dispatches events until it is closed; then finalizes.
    void Run();
    // Frees the forms, the newest first, and only then lets go of the display. A program whose
    // start failed calls it once it has shown why, so that the toolkit goes before the process
    // ends, as at the end of a run.
    void Finalize();
    // Ends Run's message loop.
    void Terminate();

    // Reports an error that stopped the program or a handler: on stderr, and in a box while
    // a display is connected.
    void ShowException(const std::exception& E);

protected:
    void ComponentRemoved(TComponent* Component) override;

private:
    bool initialized = false;
    // Loads a form just made, freeing it when that fails; the first one becomes the main form.
    void LoadForm(TForm& Form);
};

extern TApplication* Application;

} // namespace vcl
