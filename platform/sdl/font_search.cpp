// Finding the game's font among the system's fonts, through fontconfig.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "platform/sdl/sdl_renderer.h"

namespace fr {
namespace {

// Every language the game ships must be drawable with the one font: Latin,
// Polish, Cyrillic and Chinese.
constexpr FcChar32 kNeededChars[] = {U'A', U'ł', U'Ж', U'中', U'载'};

bool CoversGameText(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (FcChar32 c : kNeededChars)
    if (!FcCharSetHasChar(chars, c)) return false;
  return true;
}

bool TakeFile(FcPattern* font, FontFile& out) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  out.path = reinterpret_cast<const char*>(file);
  out.index = index;
  return true;
}

// Where Debian's package fonts-wqy-microhei puts the game's font.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Whether the face has every glyph the game's languages need, asked of the
// font itself.
bool HasGameGlyphs(const char* path, int index) {
  if (TTF_Init() != 0) return false;
  bool all = false;
  if (TTF_Font* f = TTF_OpenFontIndex(path, 16, index)) {
    all = std::all_of(std::begin(kNeededChars), std::end(kNeededChars),
                      [f](FcChar32 c) { return TTF_GlyphIsProvided32(f, Uint32(c)) != 0; });
    TTF_CloseFont(f);
  }
  TTF_Quit();
  return all;
}

FontFile SearchFont(std::string& error) {
  FontFile found;
  // The packaged font, where it is and whole, is the one the search would
  // find; taken at once it spares loading fontconfig's configuration, a
  // good part of the start-up. Someone who gave fontconfig a configuration
  // of their own gets what it answers.
  if (!std::getenv("FONTCONFIG_FILE") && !std::getenv("FONTCONFIG_PATH") && !std::getenv("FONTCONFIG_SYSROOT") &&
      HasGameGlyphs(kPackagedFont, 0)) {
    found.path = kPackagedFont;
    return found;
  }
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "fontconfig could not load its configuration; install the package fonts-wqy-microhei";
    return found;
  }
  // The font the game is drawn with, when it is there.
  if (FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"))) {
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, want, &result)) {
      // FcFontMatch always answers with something; only take it when it
      // really has the glyphs.
      if (CoversGameText(match)) TakeFile(match, found);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(want);
  }
  // Otherwise any installed font that covers every language.
  if (found.path.empty()) {
    FcPattern* want = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    for (FcChar32 c : kNeededChars) FcCharSetAddChar(chars, c);
    FcPatternAddCharSet(want, FC_CHARSET, chars);
    FcPatternAddBool(want, FC_SCALABLE, FcTrue);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    if (FcFontSet* fonts = FcFontList(config, want, fields)) {
      for (int i = 0; i < fonts->nfont && found.path.empty(); ++i)
        if (CoversGameText(fonts->fonts[i])) TakeFile(fonts->fonts[i], found);
      FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(fields);
    FcCharSetDestroy(chars);
    FcPatternDestroy(want);
  }
  FcConfigDestroy(config);
  if (found.path.empty())
    error =
        "no font with Chinese, Cyrillic and Polish glyphs found (looked for WenQuanYi Micro Hei "
        "through fontconfig); install the package fonts-wqy-microhei";
  return found;
}

}  // namespace

FontFile FindGameFont(std::string& error) {
  // fontconfig's scan is slow; the answer does not change while we run.
  static const auto found = [] {
    std::pair<FontFile, std::string> r;
    r.first = SearchFont(r.second);
    return r;
  }();
  if (found.first.path.empty()) error = found.second;
  return found.first;
}

}  // namespace fr
