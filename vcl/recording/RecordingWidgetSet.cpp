// The recording backend: every call of the contract kept in the record, nothing drawn.

#include "NativeClasses.h"
#include "Recording.h"
#include "SystemColors.h"
#include "WidgetSet.h"

#include <array>
#include <cstdint>

namespace vcl::recording {

namespace {

// Stands in for a toolkit by writing each request into one shared record and answering each
// question from one shared set of desktop settings. A test fills in the settings, runs the face,
// then reads the record. Creating a form appends entries and hands back handles that are positions
// in that list, and later calls use those handles to update the same entries. Resetting empties
// the list, so handles from before it must not be used afterwards.
TDesktop TheDesktop;
TRecord TheRecord;

// A handle is the entry's index plus one, so the first entry is handle 1 and null never names one.
// A null handle wraps to a huge index here and at() throws. The reference lasts only until the
// next Make, which may move the vector's storage.
TRecordedControl& Native(HWND Handle) {
    return TheRecord.Natives.at(static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(Handle)) -
                                1);
}

const TControl* ControlOf(HWND Handle) {
    return Handle ? Native(Handle).Control : nullptr;
}

HWND Make(const TNativeControl& Control, std::string_view ClassName) {
    const TBounds& bounds = Control.Look.Bounds;
    // The values follow the field order of TRecordedControl; Alive is left at its default, true.
    // Look keeps the state at creation, while the separate visibility and bounds change later.
    TheRecord.Natives.push_back({Control.Control, std::string(ClassName), Control.Look,
                                 Control.Look.Visible, bounds.Left, bounds.Top, bounds.Width,
                                 bounds.Height});
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(TheRecord.Natives.size()));
}

// Each class recorded under its own name, as a toolkit's own control would stand for it.
HWND MakeMemo(const TNativeControl& Memo) {
    return Make(Memo, "memo");
}
HWND MakeButton(const TNativeControl& Button) {
    return Make(Button, "button");
}
HWND MakeStaticText(const TNativeControl& Text) {
    return Make(Text, Text.Look.LinkAddress.empty() ? "text" : "link");
}

constexpr std::array NativeClasses{
    TNativeClass<HWND()>{MemoClassName, MakeMemo},
    TNativeClass<HWND()>{ButtonClassName, MakeButton},
    TNativeClass<HWND()>{StaticTextClassName, MakeStaticText},
};
static_assert(CoversControlClasses(NativeClasses));

} // namespace

TDesktop& Desktop() {
    return TheDesktop;
}

TRecord& Record() {
    return TheRecord;
}

void Reset() {
    TheDesktop = {};
    TheRecord = {};
}

// Searched from the newest entry back, so a control made again after its handle was destroyed
// yields its current entry.
const TRecordedControl* NativeOf(const TControl& Control) {
    for (auto native = TheRecord.Natives.rbegin(); native != TheRecord.Natives.rend(); ++native)
        if (native->Control == &Control && native->Alive)
            return &*native;
    return nullptr;
}

} // namespace vcl::recording

namespace vcl::widgetset {

using recording::TheDesktop;
using recording::TheRecord;

void InitializeApplication() {
    TheRecord.Initialized = true;
}

void FinalizeApplication() {
    TheRecord.Initialized = false;
}

std::string ExecutableFile() {
    return "/opt/quorvane/Quorvane";
}

std::optional<std::string> LoadResourceText(std::string_view Name) {
    const auto found = TheDesktop.Resources.find(std::string(Name));
    if (found == TheDesktop.Resources.end())
        return std::nullopt;
    return found->second;
}

void RunMessageLoop() {
    ++TheRecord.LoopsRun;
}

void QuitMessageLoop() {
    ++TheRecord.Quits;
}

int DisplayPixelsPerInch() {
    return TheDesktop.PixelsPerInch;
}

int TextHeight(const TNativeFont& Font) {
    return TheDesktop.ZeroHeight(Font.PixelHeight);
}

int TextLineHeight(const TNativeFont& Font) {
    return TextHeight(Font);
}

int TextWidth(const TNativeFont& Font, std::string_view Text) {
    // One byte is one character in the library's texts. With the default rule, 5 characters at 14
    // pixels give 5 * 14 * 2 / 5 = 28.
    return TheDesktop.TextWidth(Font.PixelHeight, static_cast<int>(Text.size()));
}

// An edit box as the web draws one: a border of 1 and a padding of 2 pixels on each side.
TExtent EditTextRoom(const TBounds& Edit) {
    // Both sides take 2 * (1 + 2) = 6, so an edit of 100 by 50 leaves 94 by 44.
    return {Edit.Width - 6, Edit.Height - 6};
}

TColor DesktopColor(TColor SystemColor) {
    return ClassicSystemColor(SystemColor);
}

bool LinksAreTabStops() {
    return TheDesktop.LinksAreTabStops;
}

void CreateFormHandle(TNativeForm& Form) {
    Form.Window.Handle = recording::Make(Form.Window, "form");
    // The window is recorded first, then its controls in tab order, so Natives lists them that
    // way.
    for (TNativeControl* control : InTabOrder(Form))
        control->Handle =
            NativeClassOf(recording::NativeClasses, *control, "recording").Make(*control);
}

void DestroyHandle(HWND Handle) {
    // The entry stays in place, since erasing it would shift the index behind every later handle.
    recording::Native(Handle).Alive = false;
}

void SetVisible(HWND Handle, bool Visible) {
    recording::Native(Handle).Visible = Visible;
}

void SetBounds(HWND Handle, const TBounds& Bounds) {
    recording::TRecordedControl& native = recording::Native(Handle);
    native.Left = Bounds.Left;
    native.Top = Bounds.Top;
    native.Width = Bounds.Width;
    native.Height = Bounds.Height;
}

void CentreOnScreen(HWND Form) {
    TheRecord.Centred.push_back(recording::ControlOf(Form));
}

void MoveForm(HWND Form, int Left, int Top) {
    recording::TRecordedControl& native = recording::Native(Form);
    native.Left = Left;
    native.Top = Top;
}

void SetFocus(HWND Control) {
    TheRecord.Focused.push_back(recording::ControlOf(Control));
}

namespace {
void ShowBox(HWND Owner, std::string_view Caption, std::string_view Text, bool Error) {
    const recording::TBox box{recording::ControlOf(Owner), std::string(Caption), std::string(Text),
                              Error};
    // The box is recorded only after the callback returns, so a box opened from within it comes
    // earlier in Boxes.
    if (TheDesktop.WhileBoxIsUp)
        TheDesktop.WhileBoxIsUp(box);
    TheRecord.Boxes.push_back(box);
}
} // namespace

void ShowMessageBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, false);
}

void ShowErrorBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, true);
}

bool OpenDocument(HWND Owner, const char* File, const char* Parameters, const char* Directory,
                  int ShowCommand) {
    // File must not be null, as it becomes a string; of Parameters and Directory only their
    // presence is kept.
    TheRecord.Opened.push_back(
        {Owner, File, Parameters != nullptr, Directory != nullptr, ShowCommand});
    return true;
}

} // namespace vcl::widgetset
