#pragma once

// The whole contract between the library's toolkit-free face and the one backend an
// executable is built with: vcl/qt (Qt 6 Widgets), vcl/win32 (the Win32 API) or vcl/web (the
// DOM, through Emscripten). Each backend defines every function here; nothing else of a
// toolkit is seen above it. A backend hands what the user does back to the face: a click to
// TControl::Click, a window's close to TForm::Close.

#include "NativeLook.h"

#include <optional>
#include <string>
#include <string_view>

namespace vcl {
class TControl;
class TForm;
using HWND = struct TNativeWindow*;
} // namespace vcl

namespace vcl::widgetset {

// --- the application

// Connects to the display; throws Exception when there is none. Where the toolkit cannot
// come back from a display it cannot reach, or from one that goes away while the program
// runs, the backend says which, on stderr after the program's title, and ends the process at
// once with exit status 1.
void InitializeApplication();
// Frees what InitializeApplication made; the forms are gone by then.
void FinalizeApplication();
// The full path of the running executable.
std::string ExecutableFile();
// The resource stored in the executable under Name, or nothing.
std::optional<std::string> LoadResourceText(std::string_view Name);
// Dispatches events until QuitMessageLoop is called (the face calls it when the main form
// closes).
void RunMessageLoop();
void QuitMessageLoop();

// --- the screen

// The display's pixels per inch, in device pixels.
int DisplayPixelsPerInch();
// The height of the text "0" in Font at the display's density, in device pixels: the font's
// cell.
int TextHeight(const TNativeFont& Font);
// The value the desktop gives a system colour now, as a plain colour.
TColor DesktopColor(TColor SystemColor);
// The height a line of text in Font takes as drawn, its descenders and underline included,
// in device pixels.
int TextLineHeight(const TNativeFont& Font);
// The width a line of Text in Font takes as drawn, in device pixels, rounded up.
int TextWidth(const TNativeFont& Font, std::string_view Text);
// The room a multi-line edit box placed at Edit's bounds leaves for its text inside its
// border and margins, in whole device pixels.
TExtent EditTextRoom(const TControl& Edit);
// Whether the platform's convention makes a link a tab stop (the web's does).
bool LinksAreTabStops();

// --- forms and controls

// Makes the form's native window and a native control for each of its controls, configured
// from their looks (TControl::Look), each by the backend's entry for its class
// (NativeClasses.h); each control's Handle is set.
void CreateFormHandle(TForm& Form);
void DestroyHandle(TControl& Control);
// Shows or hides a control; a form shown is activated.
void SetVisible(TControl& Control, bool Visible);
// Places a control's native control at its Left, Top, Width and Height.
void SetBounds(TControl& Control);
// Places a form's window, its frame included: centred on the screen, or with its frame's top
// left at Left, Top. Where the platform places windows itself, these leave it to it.
void CentreOnScreen(TForm& Form);
void MoveForm(TForm& Form, int Left, int Top);
// Gives a control the keyboard; an edit box's caret goes to its start.
void SetFocus(TControl& Control);

// --- dialogs

// A modal box with Caption, Text and one OK button, centred over Owner's window (on the
// screen when it has none); returns once it is dismissed. It belongs to Owner's window (the
// desktop keeps it above that window), or to none when Owner is null or has no window. An
// error box carries the platform's error icon.
void ShowMessageBox(const TForm* Owner, std::string_view Caption, std::string_view Text);
void ShowErrorBox(const TForm* Owner, std::string_view Caption, std::string_view Text);

// --- the shell

// Asks the desktop to open File (a web address: in the default browser) for the window
// Owner; returns at once, true when the desktop took the request.
bool OpenDocument(HWND Owner, const char* File, const char* Parameters, const char* Directory,
                  int ShowCommand);

} // namespace vcl::widgetset
