#pragma once

namespace vcl::web {

// A memo's <textarea> has a border and a padding of so many CSS pixels on each side: the room
// it leaves for its text is its size less both, twice.
inline constexpr int MemoBorder = 1;
inline constexpr int MemoPadding = 2;

} // namespace vcl::web
