#pragma once

// The recording backend: a widget set that draws nothing and keeps what the face asks of it,
// so that the face's rules can be tested with no toolkit and no display.

#include "NativeLook.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vcl::recording {

// A native control as the face had it made: its control, its class, its look, and where it
// is now.
struct TRecordedControl {
    const TControl* Control = nullptr;
    std::string ClassName;
    TNativeLook Look;
    bool Visible = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Alive = true;
};

struct TBox {
    // The control whose window owns the box: the form's.
    const TControl* Owner = nullptr;
    std::string Caption;
    std::string Text;
    bool Error = false;
};

struct TOpenRequest {
    HWND Owner = nullptr;
    std::string File;
    bool Parameters = false;
    bool Directory = false;
    int ShowCommand = 0;
};

// What the desktop is like, as a test sets it.
struct TDesktop {
    int PixelsPerInch = 120;
    bool LinksAreTabStops = false;
    // The height of "0" in a font whose characters are Pixels high.
    std::function<int(int Pixels)> ZeroHeight = [](int Pixels) { return Pixels * 8 / 7; };
    // The width of Characters in a font whose characters are Pixels high.
    std::function<int(int Pixels, int Characters)> TextWidth = [](int Pixels, int Characters) {
        return Characters * Pixels * 2 / 5;
    };
    // The resources the executable holds, by name.
    std::map<std::string, std::string> Resources;
    // Called while a box is up, before it is dismissed.
    std::function<void(const TBox&)> WhileBoxIsUp;
};

// What the face has asked so far.
struct TRecord {
    // Forms and controls in the order they were made.
    std::vector<TRecordedControl> Natives;
    std::vector<const TControl*> Focused;
    std::vector<const TControl*> Centred;
    std::vector<TBox> Boxes;
    std::vector<TOpenRequest> Opened;
    int LoopsRun = 0;
    int Quits = 0;
    bool Initialized = false;
};

TDesktop& Desktop();
TRecord& Record();
// Forgets what was recorded and the desktop's settings.
void Reset();
// The native control made for Control that is still there, or nullptr.
const TRecordedControl* NativeOf(const TControl& Control);

} // namespace vcl::recording
