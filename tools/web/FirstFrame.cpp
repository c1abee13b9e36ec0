// Writes the page with the first frame of the program's window, at build time: the window,
// loaded from its description as the program loads it, is laid out for each density that the
// writer gives (FrameWriterLibrary.js), and the page is written with its elements, and their
// looks and places at each in a style sheet of the frame's own.

#include "TabOrder.h"
#include "ui/U_Quorvane.h"

#include <cstdio>
#include <exception>

extern "C" {
// Whether there is a density left to lay the window out for; the layout that follows is for it.
int vcl_writer_next_density();
// The control, by name, that has the keyboard once the window is first shown.
void vcl_writer_focus(const char* name);
// Writes the page with the frame.
void vcl_writer_write();
}

int main() {
    try {
        while (vcl_writer_next_density()) {
            TForm1 form(nullptr);
            form.Load();
            if (const vcl::TControl* stop = vcl::FirstTabStop(form))
                vcl_writer_focus(stop->Name.c_str());
        }
        vcl_writer_write();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "first frame: %s\n", E.what());
        return 1;
    }
    return 0;
}
