#pragma once

// The page's side of the backend, in JavaScript (VclLibrary.js in the page; the first frame's
// writer has its own, tools/web/FrameWriterLibrary.js). Texts are UTF-8; places and sizes
// device pixels. None of them throws a C++ exception: noexcept, a call to one needs no
// landing pad, nor, where exceptions are JavaScript's, a call through invoke_.

extern "C" {

// Makes the element of a form (Parent 0) or of a control on the form of handle Parent, from
// Looks, a JSON object (WebControls.cpp), or takes over a first frame's of its name; returns its
// handle.
int vcl_create_element(int Parent, const char* Looks) noexcept;
// Places an element; FontPixels and Line (the height of its line of text), where not 0,
// size its text.
void vcl_place_element(int Handle, int Left, int Top, int Width, int Height, int FontPixels,
                       int Line) noexcept;
void vcl_set_element_hidden(int Handle, int Hidden) noexcept;
void vcl_remove_element(int Handle) noexcept;
// Shows a form's window, the page titled with Caption.
void vcl_show_form(int Handle, const char* Caption) noexcept;
void vcl_focus_element(int Handle) noexcept;

double vcl_device_pixel_ratio() noexcept;
int vcl_pixels_per_inch() noexcept;
// A font's ascent and descent over its em.
void vcl_font_box(const char* Family, int Bold, int Italic, double* Ascent,
                  double* Descent) noexcept;
// The width of Text in the font of that many pixels.
double vcl_text_width(const char* Family, int Pixels, int Bold, int Italic,
                      const char* Text) noexcept;
int vcl_forced_colors() noexcept;
// A CSS system colour keyword as the page resolves it, as red + 256 * green + 65536 * blue.
int vcl_css_color(const char* Keyword) noexcept;

// A modal box; returns once it is dismissed (the program waits, suspended by JavaScript
// Promise Integration, or by Asyncify in the build for browsers without it).
void vcl_show_dialog(const char* Caption, const char* Text, int Error) noexcept;
void vcl_open_tab(const char* Address) noexcept;
// The program's script's address, allocated with malloc.
char* vcl_script_file() noexcept;
}
