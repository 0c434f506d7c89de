// Draws a frame's draw list with an SDL renderer, for the window and for the
// headless image alike. Pictures and text are rasterised at the pixel size
// they appear on screen and kept, so a steady screen costs no rasterising.
//
// The header only forward-declares SDL's types, so code that merely holds an
// SdlDraw (or uses Letterbox) needs no SDL include path.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace fr {

// Where the design rectangle lands in an output of w x h pixels: scaled to
// fit, centred, the rest left as bars.
struct Letterbox {
  float scale = 1;
  float offsetX = 0, offsetY = 0;

  static Letterbox Fit(int outW, int outH);
  // Output pixel -> canvas point (origin at the centre, y up).
  Vec2 ToCanvas(float px, float py) const;
};

// Finds a font file with the glyphs of all nine languages (Chinese
// included) through fontconfig. Empty with a message naming the package to
// install when there is none.
struct FontFile {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
};
FontFile FindGameFont(std::string& error);

class SdlDraw {
 public:
  struct Stats {
    std::uint64_t textRenders = 0;  // strings rasterised into textures
    std::uint64_t svgRenders = 0;   // pictures rasterised from SVG
    std::size_t textCached = 0;     // entries alive after the last frame
    std::size_t picturesCached = 0;
    std::size_t fontsOpen = 0;
  };

  // Frames an entry may go undrawn before its texture is let go.
  static constexpr std::uint64_t kEvictAfterFrames = 180;

  // Null with a message in `error` when no usable font is found or SDL_ttf
  // will not start. `font` overrides the fontconfig search.
  static std::unique_ptr<SdlDraw> Create(SDL_Renderer* renderer, std::string& error,
                                         const FontFile& font = {});
  ~SdlDraw();
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  // Draws the list into the renderer's current target of outW x outH pixels.
  void Draw(const DrawList& list, int outW, int outH);
  // Forgets every texture (after the renderer lost them, e.g. a device reset).
  void DropCaches();

  const Stats& stats() const { return stats_; }

 private:
  struct TextKey {
    std::string text;
    int px, minPx, boxW, boxH, align;
    bool wrap;
    auto operator<=>(const TextKey&) const = default;
  };
  struct PictureKey {
    std::uint64_t art;
    int w, h;
    auto operator<=>(const PictureKey&) const = default;
  };
  struct Cached {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (failed or empty)
    int w = 0, h = 0;
    bool opaque = false;  // every pixel fully covered: drawn without blending
    std::uint64_t lastUsed = 0;
  };
  struct Font {
    _TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };

  SdlDraw(SDL_Renderer* renderer, std::string fontPath, int fontIndex);
  void DrawRect(const DrawItem& item);
  void DrawPicture(const DrawItem& item);
  void DrawLabel(const DrawItem& item);
  const Cached& Picture(const DrawItem& item, int pw, int ph);
  const Cached& Label(const TextKey& key);
  _TTF_Font* FontAt(int px);
  bool Fits(_TTF_Font* font, const TextKey& key) const;
  void Evict();

  SDL_Renderer* renderer_;
  std::string fontPath_;  // each size opened from the file
  int fontIndex_;
  Letterbox box_;
  std::uint64_t frame_ = 0;
  std::map<TextKey, Cached> text_;
  std::map<PictureKey, Cached> pictures_;
  std::map<int, Font> fonts_;
  Stats stats_;
};

}  // namespace fr
