#include "FontFileRuler.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>

namespace {

template <auto Free> struct FreedBy {
    void operator()(auto* Object) const { Free(Object); }
};
using Pattern = std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>>;
using Library = std::unique_ptr<FT_LibraryRec_, FreedBy<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, FreedBy<FT_Done_Face>>;

// The file of the font fontconfig puts first for the family, after the machine's
// substitutions ("Arial" to its metric-compatible stand-in): what the toolkit draws with.
Pattern MatchOf(const std::string& Family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch)
        throw std::runtime_error("fontconfig has no font for \"" + Family + "\"");
    return match;
}

std::string StringOf(const Pattern& Match, const char* Object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(Match.get(), Object, 0, &value) != FcResultMatch)
        throw std::runtime_error(std::string("fontconfig's match has no ") + Object);
    return reinterpret_cast<const char*>(value);
}

} // namespace

// FreeType scales the font's ascender and descender to the size in 64ths of a pixel; each
// is then rounded to a whole pixel, halves up, before they are added, as font engines keep
// a line's ascent and descent in whole pixels.
FontFileLine FontFileLineOf(const std::string& Family, int PixelSize) {
    const Pattern match = MatchOf(Family);
    const std::string file = StringOf(match, FC_FILE);
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("FreeType does not start");
    const Library ownedLibrary(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face))
        throw std::runtime_error("FreeType cannot read " + file);
    const Face ownedFace(face);
    if (PixelSize <= 0 || !FT_IS_SCALABLE(face) ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(PixelSize)))
        throw std::runtime_error(file + " has no size of " + std::to_string(PixelSize) + " px");

    const FT_Fixed scale = face->size->metrics.y_scale;
    const auto wholePixels = [](FT_Pos Sixtyfourths) {
        return static_cast<int>((Sixtyfourths + 32) / 64);
    };
    return {StringOf(match, FC_FAMILY), wholePixels(FT_MulFix(face->ascender, scale)) +
                                            wholePixels(FT_MulFix(-face->descender, scale))};
}
