#pragma once

// The height of a line of text read from the font's own file with FreeType, apart from the
// toolkit's measure of it, for tests to hold the toolkit's against.

#include <string>

struct FontFileLine {
    std::string family; // of the file fontconfig gives for the family asked
    int height;         // its ascent and descent at that size, in whole pixels
};

// Throws std::runtime_error where fontconfig has no file or FreeType cannot read it.
FontFileLine FontFileLineOf(const std::string& Family, int PixelSize);
