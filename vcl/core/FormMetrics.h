#pragma once

namespace vcl {

// What the layout rules need of a form besides its controls: the size of its client area
// and the density and height of "0" in its font that its layout was made for.
struct TFormMetrics {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int PixelsPerInch = 96;
    int TextHeight = 13;
};

} // namespace vcl
