// The recording backend: every call of the contract kept in the record, nothing drawn.

#include "NativeClasses.h"
#include "Recording.h"
#include "TForm.h"
#include "TabOrder.h"
#include "WidgetSet.h"
#include "core/SystemColors.h"

#include <array>
#include <cstdint>

namespace vcl::recording {

namespace {

TDesktop TheDesktop;
TRecord TheRecord;

std::size_t IndexOf(const TControl& Control) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(Control.Handle)) - 1;
}

TNativeControl& Native(const TControl& Control) {
    return TheRecord.Natives.at(IndexOf(Control));
}

void Make(TControl& Control, std::string_view ClassName, const TNativeLook& Look) {
    TheRecord.Natives.push_back({&Control, std::string(ClassName), Look, Control.Visible,
                                 Control.Left, Control.Top, Control.Width, Control.Height});
    Control.Handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(TheRecord.Natives.size()));
}

// Each class recorded under its own name, as a toolkit's own control would stand for it.
void MakeMemo(TMemo& Memo, const TNativeLook& Look) {
    Make(Memo, "memo", Look);
}
void MakeButton(TButton& Button, const TNativeLook& Look) {
    Make(Button, "button", Look);
}
void MakeStaticText(TStaticText& Text, const TNativeLook& Look) {
    Make(Text, Look.LinkAddress.empty() ? "text" : "link", Look);
}

constexpr std::array NativeClasses{
    NativeClass<MakeMemo>(),
    NativeClass<MakeButton>(),
    NativeClass<MakeStaticText>(),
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

const TNativeControl* NativeOf(const TControl& Control) {
    return Control.Handle ? &Native(Control) : nullptr;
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
    return TheDesktop.TextWidth(Font.PixelHeight, static_cast<int>(Text.size()));
}

// An edit box as the web draws one: a border of 1 and a padding of 2 pixels on each side.
TExtent EditTextRoom(const TControl& Edit) {
    return {Edit.Width - 6, Edit.Height - 6};
}

TColor DesktopColor(TColor SystemColor) {
    return ClassicSystemColor(SystemColor);
}

bool LinksAreTabStops() {
    return TheDesktop.LinksAreTabStops;
}

void CreateFormHandle(TForm& Form) {
    recording::Make(Form, "form", Form.Look());
    for (TControl* control : ControlsInTabOrder(Form))
        NativeClassOf(recording::NativeClasses, *control, "recording")
            .Make(*control, control->Look());
}

void DestroyHandle(TControl& Control) {
    recording::Native(Control).Alive = false;
    Control.Handle = nullptr;
}

void SetVisible(TControl& Control, bool Visible) {
    recording::Native(Control).Visible = Visible;
}

void SetBounds(TControl& Control) {
    recording::TNativeControl& native = recording::Native(Control);
    native.Left = Control.Left;
    native.Top = Control.Top;
    native.Width = Control.Width;
    native.Height = Control.Height;
}

void CentreOnScreen(TForm& Form) {
    TheRecord.Centred.push_back(&Form);
}

void MoveForm(TForm& Form, int Left, int Top) {
    recording::TNativeControl& native = recording::Native(Form);
    native.Left = Left;
    native.Top = Top;
}

void SetFocus(TControl& Control) {
    TheRecord.Focused.push_back(&Control);
}

namespace {
void ShowBox(const TForm* Owner, std::string_view Caption, std::string_view Text, bool Error) {
    const recording::TBox box{Owner, std::string(Caption), std::string(Text), Error};
    if (TheDesktop.WhileBoxIsUp)
        TheDesktop.WhileBoxIsUp(box);
    TheRecord.Boxes.push_back(box);
}
} // namespace

void ShowMessageBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, false);
}

void ShowErrorBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, true);
}

bool OpenDocument(HWND Owner, const char* File, const char* Parameters, const char* Directory,
                  int ShowCommand) {
    TheRecord.Opened.push_back(
        {Owner, File, Parameters != nullptr, Directory != nullptr, ShowCommand});
    return true;
}

} // namespace vcl::widgetset
