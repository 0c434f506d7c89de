// Draws a frame's draw list with an SDL renderer, for the window and for the
// headless image alike. Pictures and text are rasterised at the pixel size
// they appear on screen and kept, so a steady screen costs no rasterising.
//
// The header only forward-declares SDL's types, so code that merely holds an
// SdlDraw (or uses Letterbox) needs no SDL include path.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Surface;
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

// Writes an image as a PNG file, whole or not at all: the picture is made in
// memory first, then written as files.h's WriteWholeFile does, so a full disk
// leaves no partial picture. False with one line in `error`.
bool SavePNGFile(SDL_Surface* image, const std::string& path, std::string& error);

class SdlDraw {
 public:
  struct Stats {
    std::uint64_t textRenders = 0;  // strings rasterised into textures
    std::uint64_t svgRenders = 0;   // pictures rasterised from SVG
    std::size_t textCached = 0;     // entries alive after the last frame
    std::size_t picturesCached = 0;
    std::size_t fontsOpen = 0;
    // Frames drawn whole, drawn only where something changed, and left as
    // they were (nothing changed), when the target keeps its pixels.
    std::uint64_t wholeFrames = 0, partFrames = 0, unchangedFrames = 0;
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

  // Draws the list into the renderer's current target of outW x outH pixels:
  // Prepare, then Submit.
  void Draw(const DrawList& list, int outW, int outH);
  // The frame's work before the rasteriser: every item placed in output
  // pixels, its text laid out or its picture rasterised when not already
  // kept (once per text and size, once per picture and size).
  void Prepare(const DrawList& list, int outW, int outH);
  // Rasterises what Prepare laid out into the renderer's target.
  void Submit();
  // Whether the target keeps its pixels from one frame to the next (an
  // image in memory does; a window's back buffer does not). When it does,
  // only the part of the picture where something changed is drawn again,
  // and a frame like the last is not drawn at all.
  void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
  // Forgets every texture (after the renderer lost them, e.g. a device reset).
  void DropCaches();

  const Stats& stats() const { return stats_; }

 private:
  struct TextKey {
    std::string text;
    int px, minPx, boxW, boxH, align;
    bool wrap;
    std::strong_ordering operator<=>(const TextKey&) const = default;
  };
  struct PictureKey {
    std::uint64_t art;
    int w, h;
    std::strong_ordering operator<=>(const PictureKey&) const = default;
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

  struct Command;  // one item placed in output pixels (sdl_renderer.cpp)

  SdlDraw(SDL_Renderer* renderer, std::string fontPath, int fontIndex);
  void PlaceRect(const DrawItem& item);
  void PlacePicture(const DrawItem& item);
  void PlaceLabel(const DrawItem& item);
  void Run(const Command& c);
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
  // This frame's items as Prepare placed them, and the last frame's as drawn.
  std::vector<Command> commands_, drawn_;
  int outW_ = 0, outH_ = 0, drawnW_ = 0, drawnH_ = 0;
  Color clear_, drawnClear_;
  bool keepsPixels_ = false;
  bool drawnValid_ = false;  // the target holds drawn_
};

}  // namespace fr
