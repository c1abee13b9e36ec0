// Forms and controls as Win32 windows: a window class for the form, and EDIT, BUTTON and
// STATIC controls made from their controls' looks, children of the form's window.

#include "Exceptions.h"
#include "NativeClasses.h"
#include "WidgetSet.h"
#include "Win32Convert.h"

#include <array>
#include <string>

namespace vcl::widgetset {

namespace {

using win32::HandleOf;
using win32::WindowOf;

// What the backend keeps for each native window, in its GWLP_USERDATA.
struct TNative {
    TControl& Control;
    TForm* Form = nullptr; // a form's window: the form
    HFONT Font = nullptr;  // a control's; the form's window draws no text of its own
    HBRUSH Background = nullptr;
    COLORREF TextColor = 0;
    COLORREF BackgroundColor = 0;
    // False: the form's background shows through the control (ParentColor).
    bool FillsBackground = true;
    // A button or static text clicks when it notifies its parent; a button also when Return
    // is pressed while it has the focus.
    bool ClicksOnNotification = false;
    bool PressedByReturn = false;
    // An edit box: its margins follow its font.
    bool Edit = false;
    TCursor Cursor = crDefault;
    WNDPROC ClassProcedure = nullptr; // the control class's own, for subclassed controls
    ::HWND LastFocus = nullptr;       // for a form: the control to give the focus back to
};

TNative* NativeOf(::HWND Window) {
    return reinterpret_cast<TNative*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
}

// Control identifiers start above the dialog manager's IDOK and IDCANCEL.
constexpr int FirstControlId = 100;

void MoveToBounds(::HWND Window, const TBounds& Bounds) {
    MoveWindow(Window, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height, TRUE);
}

// Edit boxes ask for every key; Tab and Shift+Tab are left to the dialog manager so that they
// move on, as in the stored layout, and Escape does nothing. Tabbing in keeps the text and
// caret as they were: the dialog manager would select the whole text, which the next key
// typed would replace. Clicks are reported to the control.
LRESULT CALLBACK EditProcedure(::HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    TNative* native = NativeOf(Window);
    // A multi-line edit box that the dialog manager drives closes its parent on Escape, as
    // if it were a dialog: here that would end the program.
    if ((Message == WM_KEYDOWN || Message == WM_CHAR) && WParam == VK_ESCAPE)
        return 0;
    LRESULT result = CallWindowProcA(native->ClassProcedure, Window, Message, WParam, LParam);
    if (Message == WM_GETDLGCODE)
        result &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
    if (Message == WM_GETDLGCODE && LParam) {
        const auto* message = reinterpret_cast<const MSG*>(LParam);
        if ((message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
            message->wParam == VK_TAB)
            result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    } else if (Message == WM_LBUTTONUP) {
        ControlClicked(native->Control);
    }
    return result;
}

// What the backend keeps for the window the mouse is over, where it is one of its own.
TNative* NativeUnder(::HWND Window) {
    return Window ? NativeOf(Window) : nullptr;
}

// The colours of a child: its text in its font's colour on its own background, or on the
// form's where it follows the form's colour.
LRESULT ColorChild(::HWND FormWindow, HDC Context, ::HWND Child) {
    TNative* native = NativeOf(Child);
    if (!native)
        return 0;
    const TNative& background = native->FillsBackground ? *native : *NativeOf(FormWindow);
    SetTextColor(Context, native->TextColor);
    SetBkColor(Context, background.BackgroundColor);
    return reinterpret_cast<LRESULT>(background.Background);
}

// Gives a control's native control its Font: made anew, the one it had freed.
void ApplyFont(const TNativeFont& Font, ::HWND Window) {
    TNative* native = NativeOf(Window);
    const HFONT previous = native->Font;
    native->Font = win32::CreateFontFor(Font);
    SendMessageA(Window, WM_SETFONT, reinterpret_cast<WPARAM>(native->Font), TRUE);
    if (previous)
        DeleteObject(previous);
    if (native->Edit)
        // The room Windows leaves beside the text for such a font; Wine's default of half a
        // character on each side would wrap lines that were laid out to fit. Set after the
        // font, which resets them.
        SendMessageA(Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(win32::EditTextMargin, win32::EditTextMargin));
}

// Places a window's frame at Left, Top around a client area of Width x Height. The frame is
// taken as it is drawn, which may differ from what Windows would compute for the density (as
// under Wine, which draws every frame at the system's): measured, then corrected once.
void PlaceAroundClient(::HWND Window, int Left, int Top, int Width, int Height) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT frame, client;
        GetWindowRect(Window, &frame);
        GetClientRect(Window, &client);
        if (attempt > 0 && client.right == Width && client.bottom == Height)
            return;
        SetWindowPos(Window, nullptr, Left, Top, Width + frame.right - frame.left - client.right,
                     Height + frame.bottom - frame.top - client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The window has moved to a display of another density, as Windows tells a per-monitor aware
// program: the form lays itself out for it, the native controls take their new fonts and
// places, and the window its new size where Windows suggests.
void ChangeDensity(TForm& Form, ::HWND Window, int PixelsPerInch, const RECT& Suggested) {
    const TNativeForm scaled = FormDensityChanged(Form, PixelsPerInch);
    for (const TNativeControl& control : scaled.Controls)
        if (control.Handle) {
            ApplyFont(control.Look.Font, WindowOf(control.Handle));
            MoveToBounds(WindowOf(control.Handle), control.Look.Bounds);
        }
    const TBounds& client = scaled.Window.Look.Bounds;
    PlaceAroundClient(Window, Suggested.left, Suggested.top, client.Width, client.Height);
}

void GiveFocusTo(::HWND Control) {
    ::SetFocus(Control);
    wchar_t className[16] = {};
    GetClassNameW(Control, className, 16);
    if (lstrcmpiW(className, L"Edit") == 0)
        SendMessageA(Control, EM_SETSEL, 0, 0); // the caret at the start
}

LRESULT CALLBACK FormProcedure(::HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(LParam);
        SetWindowLongPtrA(Window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    TNative* native = NativeOf(Window);
    if (!native)
        return DefWindowProcA(Window, Message, WParam, LParam);
    TForm& form = *native->Form;

    switch (Message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(Window, &client);
        FillRect(reinterpret_cast<HDC>(WParam), &client, native->Background);
        return 1;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ColorChild(Window, reinterpret_cast<HDC>(WParam), reinterpret_cast<::HWND>(LParam));
    case WM_COMMAND: {
        const auto child = reinterpret_cast<::HWND>(LParam);
        const WORD notification = HIWORD(WParam);
        if (TNative* control = child ? NativeOf(child) : nullptr;
            control && control->ClicksOnNotification &&
            (notification == BN_CLICKED || notification == STN_CLICKED))
            ControlClicked(control->Control);
        else if (LOWORD(WParam) == IDOK && !child)
            // Return, which the dialog manager reports as IDOK: a focused button is pressed.
            if (const ::HWND focus = GetFocus(); focus && IsChild(Window, focus))
                if (TNative* focused = NativeOf(focus); focused && focused->PressedByReturn)
                    ControlClicked(focused->Control);
        return 0;
    }
    case WM_SETCURSOR:
        if (const TNative* under = NativeUnder(reinterpret_cast<::HWND>(WParam));
            under && under->Cursor == crHandPoint && LOWORD(LParam) == HTCLIENT) {
            SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))); // IDC_HAND
            return TRUE;
        }
        break;
    case WM_DPICHANGED:
        ChangeDensity(form, Window, HIWORD(WParam), *reinterpret_cast<const RECT*>(LParam));
        return 0;
    case WM_SIZE:
        if (WParam != SIZE_MINIMIZED)
            FormClientResized(form, LOWORD(LParam), HIWORD(LParam));
        return 0;
    case WM_ACTIVATE:
        // A window that is not a dialog keeps no focus of its own: give it back on return.
        if (LOWORD(WParam) == WA_INACTIVE) {
            if (const ::HWND focus = GetFocus(); focus && IsChild(Window, focus))
                native->LastFocus = focus;
        } else if (native->LastFocus && IsWindowVisible(native->LastFocus)) {
            ::SetFocus(native->LastFocus);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The face decides what closing means: it hides the form, and ends the program with
        // the main one.
        FormCloseAsked(form);
        return 0;
    case WM_ENDSESSION:
        // Windows may end the process any time after this returns: the program ends first.
        if (WParam)
            DesktopSessionEnded();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(Window, Message, WParam, LParam);
}

// The name of the form's window class, registered on first use.
std::string RegisterFormClass(const TNativeLook& Form) {
    std::string name(Form.ClassName);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof(existing);
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (GetClassInfoExA(instance, name.c_str(), &existing))
        return name;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, "MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    windowClass.lpszClassName = name.c_str();
    RegisterClassExA(&windowClass);
    return name;
}

// A child window as its control's class makes it.
struct TChildWindow {
    const char* ClassName;
    DWORD Style = 0;
    DWORD ExtendedStyle = 0;
    std::string Text;
    bool ClicksOnNotification = false;
    bool PressedByReturn = false;
    // An edit box, whose keys and clicks the backend watches.
    bool Edit = false;
};

TChildWindow MemoWindow(const TNativeControl& Memo) {
    return {"EDIT",
            ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
            WS_EX_CLIENTEDGE,
            JoinLines(Memo.Look.Lines, "\r\n"),
            false,
            false,
            true};
}

TChildWindow ButtonWindow(const TNativeControl& Button) {
    return {"BUTTON", BS_PUSHBUTTON, 0, Button.Look.Caption, true, true, false};
}

DWORD AlignmentStyle(TAlignment Alignment) {
    switch (Alignment) {
    case taLeftJustify:
        return SS_LEFT;
    case taRightJustify:
        return SS_RIGHT;
    case taCenter:
        return SS_CENTER;
    }
    return SS_LEFT;
}

TChildWindow StaticTextWindow(const TNativeControl& Text) {
    return {"STATIC", SS_NOTIFY | SS_NOPREFIX | AlignmentStyle(Text.Look.Alignment),
            0,        Text.Look.Caption,
            true,     false,
            false};
}

// The child window of each control class.
constexpr std::array NativeClasses{
    TNativeClass<TChildWindow()>{MemoClassName, MemoWindow},
    TNativeClass<TChildWindow()>{ButtonClassName, ButtonWindow},
    TNativeClass<TChildWindow()>{StaticTextClassName, StaticTextWindow},
};
static_assert(CoversControlClasses(NativeClasses));

void CreateChild(TNativeControl& Control, ::HWND Parent, int Id) {
    const TNativeLook& look = Control.Look;
    const TChildWindow child = NativeClassOf(NativeClasses, Control, "Win32").Make(Control);
    const DWORD style = WS_CHILD | (look.TabStop ? WS_TABSTOP : 0) | child.Style;
    const TBounds& bounds = look.Bounds;
    const ::HWND window = CreateWindowExA(
        child.ExtendedStyle, child.ClassName, child.Text.c_str(), style, bounds.Left, bounds.Top,
        bounds.Width, bounds.Height, Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
        GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return;
    auto* native = new TNative{*Control.Control};
    native->TextColor = win32::ToColorRef(look.Font.Color);
    native->BackgroundColor = win32::ToColorRef(look.Background);
    native->Background = CreateSolidBrush(native->BackgroundColor);
    native->FillsBackground = look.FillsBackground;
    native->ClicksOnNotification = child.ClicksOnNotification;
    native->PressedByReturn = child.PressedByReturn;
    native->Edit = child.Edit;
    native->Cursor = look.Cursor;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    ApplyFont(look.Font, window);
    if (child.Edit) {
        native->ClassProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
    }
    Control.Handle = HandleOf(window);
    if (look.Visible)
        ShowWindow(window, SW_SHOWNA);
}

} // namespace

void CreateFormHandle(TNativeForm& Form) {
    const TNativeLook& look = Form.Window.Look;
    auto* native = new TNative{*Form.Window.Control, Form.Form};
    native->Cursor = look.Cursor;
    native->BackgroundColor = win32::ToColorRef(look.Background);
    native->Background = CreateSolidBrush(native->BackgroundColor);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, look.Bounds.Width, look.Bounds.Height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const ::HWND window = CreateWindowExA(0, RegisterFormClass(look).c_str(), look.Caption.c_str(),
                                          style, CW_USEDEFAULT, CW_USEDEFAULT,
                                          frame.right - frame.left, frame.bottom - frame.top,
                                          nullptr, nullptr, GetModuleHandleA(nullptr), native);
    if (!window) {
        // As under Wine with no X display to show it on.
        const DWORD error = GetLastError();
        DeleteObject(native->Background);
        delete native;
        throw Exception("the window could not be made (Windows error " + std::to_string(error) +
                        ")");
    }
    Form.Window.Handle = HandleOf(window);

    // Children are made in tab order: the dialog manager tabs in the order they were made.
    int id = FirstControlId;
    for (TNativeControl* control : InTabOrder(Form))
        CreateChild(*control, window, id++);
}

// On the desktop a link is reached with the mouse; Tab goes through the form's own stops.
bool LinksAreTabStops() {
    return false;
}

void DestroyHandle(HWND Handle) {
    const ::HWND window = WindowOf(Handle);
    TNative* native = NativeOf(window);
    if (native && native->ClassProcedure)
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native->ClassProcedure));
    DestroyWindow(window);
    if (native) {
        DeleteObject(native->Font);
        DeleteObject(native->Background);
        delete native;
    }
}

void SetVisible(HWND Handle, bool Visible) {
    const ::HWND window = WindowOf(Handle);
    if (const TNative* native = NativeOf(window); native && native->Form && Visible) {
        ShowWindow(window, SW_SHOWNORMAL);
        SetForegroundWindow(window);
    } else {
        ShowWindow(window, Visible ? SW_SHOWNA : SW_HIDE);
    }
}

void SetBounds(HWND Handle, const TBounds& Bounds) {
    MoveToBounds(WindowOf(Handle), Bounds);
}

// In the work area, the taskbar left out, as Windows centres.
void CentreOnScreen(HWND Form) {
    RECT work, frame;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(WindowOf(Form), &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    SetWindowPos(WindowOf(Form), nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveForm(HWND Form, int Left, int Top) {
    SetWindowPos(WindowOf(Form), nullptr, Left, Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetFocus(HWND Control) {
    GiveFocusTo(WindowOf(Control));
}

} // namespace vcl::widgetset
