#pragma once

#include <TPublishedTable.h>

#include <array>

// What TForm1 publishes to its window description, U_Quorvane.dfm. Apart from the form's
// code, so that describe-window reads the description as the program does, without it.
inline constexpr std::array<vcl::TPublishedField, 4> TForm1Fields{{
    {"StaticText1", "TStaticText"},
    {"Memo1", "TMemo"},
    {"Memo2", "TMemo"},
    {"SolveBtn", "TButton"},
}};
inline constexpr std::array<std::string_view, 2> TForm1Methods{"StaticText1Click", "SolveBtnClick"};
inline constexpr vcl::TPublishedTable TForm1Published{"TForm1", TForm1Fields, TForm1Methods};
