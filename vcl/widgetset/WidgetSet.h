#pragma once

// The whole contract between the library's toolkit-free face and the one backend an
// executable is built with: vcl/qt (Qt 6 Widgets), vcl/win32 (the Win32 API) or vcl/web (the
// DOM, through Emscripten). Each backend defines every function here but the last section's,
// which the face defines; nothing else of a toolkit is seen above it. A backend sees of the
// library only this folder and the core (its target's include roots): it learns a control from
// its look, knows it by its handle, and hands what the user does back through the last section.

#include "NativeLook.h"

#include <optional>
#include <string>
#include <string_view>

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
// The room a multi-line edit box placed at Edit leaves for its text inside its border and
// margins, in whole device pixels.
TExtent EditTextRoom(const TBounds& Edit);
// Whether the platform's convention makes a link a tab stop (the web's does).
bool LinksAreTabStops();

// --- forms and controls

// Makes the form's native window and a native control for each of its controls, configured
// from their looks, each by the backend's entry for its class (NativeClasses.h); sets the
// Handle of the form's window and of each control. Where the window cannot be made, throws
// Exception with the handles of what was made set.
void CreateFormHandle(TNativeForm& Form);
// Frees a form's window or a control's native control.
void DestroyHandle(HWND Handle);
// Shows or hides a native control; a form's window shown is activated.
void SetVisible(HWND Handle, bool Visible);
// Places a control's native control at Bounds, in its form's client area.
void SetBounds(HWND Handle, const TBounds& Bounds);
// Places a form's window, its frame included: centred on the screen, or with its frame's top
// left at Left, Top. Where the platform places windows itself, these leave it to it.
void CentreOnScreen(HWND Form);
void MoveForm(HWND Form, int Left, int Top);
// Gives a control the keyboard; an edit box's caret goes to its start.
void SetFocus(HWND Control);

// --- dialogs

// A modal box with Caption, Text and one OK button, centred over the form's window Owner (on
// the screen when Owner is null); returns once it is dismissed. It belongs to Owner (the
// desktop keeps it above that window), or to none. An error box carries the platform's error
// icon.
void ShowMessageBox(HWND Owner, std::string_view Caption, std::string_view Text);
void ShowErrorBox(HWND Owner, std::string_view Caption, std::string_view Text);

// --- the shell

// Asks the desktop to open File (a web address: in the default browser) for the window
// Owner; returns at once, true when the desktop took the request.
bool OpenDocument(HWND Owner, const char* File, const char* Parameters, const char* Directory,
                  int ShowCommand);

// --- the face, as a backend calls it (the face defines these)

// The user clicked the control, or pressed it from the keyboard: its OnClick runs.
void ControlClicked(TControl& Control);
// The user asked to close the form's window: the face decides what closing does.
void FormCloseAsked(TForm& Form);
// The form's client area is now that size, in device pixels: its docked controls follow.
void FormClientResized(TForm& Form, int ClientWidth, int ClientHeight);
// The form's window moved to a display of that density: the form laid out anew, as looks.
TNativeForm FormDensityChanged(TForm& Form, int PixelsPerInch);
// The plain colour that Color is drawn in on the form, a system colour as the form shows it.
TColor FormShownColor(const TForm& Form, TColor Color);
// The desktop session is ending, and may end the process once the backend returns: the
// program ends now, with exit status 0, whatever it was doing (a box may be up).
[[noreturn]] void DesktopSessionEnded();

} // namespace vcl::widgetset
