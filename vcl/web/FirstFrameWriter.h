#pragma once

#include "TForm.h"

#include <functional>
#include <memory>

namespace vcl::web {

// The writer of a page's first frame of a window, at build time: the form, made by MakeForm
// and loaded from its description as the program loads it, is laid out for each density a
// page may have, and the page is written with the window's elements and their places at
// each (FrameWriterLibrary.js). Returns the process's exit status.
int WriteFirstFrame(const std::function<std::unique_ptr<TForm>()>& MakeForm);

template <class TFormClass> int WriteFirstFrame() {
    return WriteFirstFrame([] { return std::make_unique<TFormClass>(nullptr); });
}

} // namespace vcl::web
