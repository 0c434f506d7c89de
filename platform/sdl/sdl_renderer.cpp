#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/sdl/picture_bands.h"

namespace fr {

// One item in output pixels, with everything that decides its pixels, so
// two frames' commands can be compared.
struct SdlDraw::Command {
  enum class Kind { Fill, Turned, Copy } kind = Kind::Fill;
  SDL_Rect dst{};     // Fill and Copy
  SDL_Vertex v[4]{};  // Turned: a rectangle turned about its centre
  SDL_Texture* texture = nullptr;
  SDL_Color color{};  // the fill colour, or the texture's colour and alpha mod
  bool blend = true;
  double angle = 0;
  SDL_Point centre{};
  bool ownCentre = false;  // centre given (a label), else the middle of dst
  bool flip = false;
  bool exact = true;  // drawn the same whether clipped or not
  SDL_Rect bounds{};  // every pixel it may touch

  bool operator==(const Command& o) const {
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
      return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (kind != o.kind || texture != o.texture || blend != o.blend || angle != o.angle || flip != o.flip ||
        ownCentre != o.ownCentre || centre.x != o.centre.x || centre.y != o.centre.y || !same(dst, o.dst) ||
        color.r != o.color.r || color.g != o.color.g || color.b != o.color.b || color.a != o.color.a)
      return false;
    if (kind != Kind::Turned) return true;
    for (int i = 0; i < 4; ++i)
      if (v[i].position.x != o.v[i].position.x || v[i].position.y != o.v[i].position.y) return false;
    return true;
  }
};

namespace {

// Larger pictures are stretched from this size rather than rasterised huge.
constexpr int kMaxPicturePixels = 4096;

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A word that may not be broken across lines: one with no Chinese in it.
// SDL_ttf breaks a line inside a word only when the word alone is too long,
// which is fine for Chinese (no spaces) and unreadable for everything else.
bool Unbreakable(const std::string& word) {
  return std::none_of(word.begin(), word.end(), [](char c) { return (unsigned char)c >= 0xE0; });
}

int TextWidth(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

Letterbox Letterbox::Fit(int outW, int outH) {
  Letterbox b;
  if (outW <= 0 || outH <= 0) return b;
  b.scale = std::min(float(outW) / kDesignWidth, float(outH) / kDesignHeight);
  b.offsetX = (outW - kDesignWidth * b.scale) / 2;
  b.offsetY = (outH - kDesignHeight * b.scale) / 2;
  return b;
}

Vec2 Letterbox::ToCanvas(float px, float py) const {
  return {(px - offsetX) / scale - kDesignWidth / 2.0f, kDesignHeight / 2.0f - (py - offsetY) / scale};
}

namespace {

// SDL_image's SVG rasteriser reads memory it never wrote when it strokes a
// dashed rounded rectangle (the empty inventory slot): a picture drawn
// after the heap has been used comes out with stray lines along the dashes,
// different from run to run, while one drawn in a fresh process is right.
// SDL's memory is therefore handed out zeroed, fresh or grown, which makes
// every rasterisation the one of a fresh process. The same C allocator
// stays underneath, so memory SDL took before this is freed as before.
void* ZeroedMalloc(std::size_t n) { return std::calloc(1, n ? n : 1); }
void* ZeroedRealloc(void* p, std::size_t n) {
  const std::size_t old = p ? malloc_usable_size(p) : 0;
  auto* q = static_cast<char*>(std::realloc(p, n));
  if (q && n > old) std::memset(q + old, 0, n - old);
  return q;
}

void ZeroSdlMemory() {
  static std::once_flag once;
  std::call_once(once, [] { SDL_SetMemoryFunctions(ZeroedMalloc, std::calloc, ZeroedRealloc, std::free); });
}

}  // namespace

std::unique_ptr<SdlDraw> SdlDraw::Create(SDL_Renderer* renderer, std::string& error, const FontFile& font) {
  ZeroSdlMemory();
  FontFile file = font.path.empty() ? FindGameFont(error) : font;
  if (file.path.empty()) return nullptr;
  std::ifstream in(file.path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) {
    error = "cannot read the font file " + file.path + "; install the package fonts-wqy-microhei";
    return nullptr;
  }
  if (!renderer) {
    error = "no SDL renderer to draw with";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf would not start: ") + TTF_GetError();
    return nullptr;
  }
  // Full range for the pictures kept as YUV (see FillInBands): every level
  // of brightness of the art survives, which the video ranges would squeeze.
  SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
  std::unique_ptr<SdlDraw> draw(new SdlDraw(renderer, file.path, file.index));
  if (!draw->FontAt(16)) {
    error = "cannot open the font file " + file.path + " (" + TTF_GetError() +
            "); install the package fonts-wqy-microhei";
    return nullptr;
  }
  return draw;
}

SdlDraw::SdlDraw(SDL_Renderer* renderer, std::string fontPath, int fontIndex)
    : renderer_(renderer), fontPath_(std::move(fontPath)), fontIndex_(fontIndex) {}

SdlDraw::~SdlDraw() {
  DropCaches();
  for (auto& [px, f] : fonts_) TTF_CloseFont(f.font);
  TTF_Quit();
}

void SdlDraw::DropCaches() {
  // The kept picture names textures that go now.
  drawnValid_ = false;
  drawn_.clear();
  commands_.clear();
  for (auto& [k, c] : text_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : pictures_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  text_.clear();
  pictures_.clear();
}

void SdlDraw::Draw(const DrawList& list, int outW, int outH) {
  Prepare(list, outW, outH);
  Submit();
}

void SdlDraw::Prepare(const DrawList& list, int outW, int outH) {
  ++frame_;
  box_ = Letterbox::Fit(outW, outH);
  outW_ = outW;
  outH_ = outH;
  clear_ = list.clear;
  commands_.clear();
  for (const DrawItem& item : list.items) {
    if (item.w <= 0 || item.h <= 0 || item.color.a <= 0) continue;
    switch (item.kind) {
      case DrawItem::Kind::Rect:
        PlaceRect(item);
        break;
      case DrawItem::Kind::Picture:
        PlacePicture(item);
        break;
      case DrawItem::Kind::Label:
        PlaceLabel(item);
        break;
    }
  }
  Evict();
  stats_.textCached = text_.size();
  stats_.picturesCached = pictures_.size();
  stats_.fontsOpen = fonts_.size();
}

namespace {

SDL_Rect Unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

// The box that holds a rectangle turned about a point, with a pixel to spare
// for rounding.
SDL_Rect TurnedBounds(const SDL_Rect& r, double degrees, float cx, float cy) {
  const double rad = degrees * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const double xs[2] = {double(r.x), double(r.x + r.w)}, ys[2] = {double(r.y), double(r.y + r.h)};
  for (double x : xs)
    for (double y : ys) {
      const double dx = x - cx, dy = y - cy;
      const double px = cx + dx * cs - dy * sn, py = cy + dx * sn + dy * cs;
      x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
  const int ix = int(std::floor(x0)) - 2, iy = int(std::floor(y0)) - 2;
  return {ix, iy, int(std::ceil(x1)) + 2 - ix, int(std::ceil(y1)) + 2 - iy};
}

SDL_Rect Grown(const SDL_Rect& r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

}  // namespace

void SdlDraw::Submit() {
  const int x0 = int(std::lround(box_.offsetX)), y0 = int(std::lround(box_.offsetY));
  const SDL_Rect design{x0, y0, int(std::lround(box_.offsetX + kDesignWidth * box_.scale)) - x0,
                        int(std::lround(box_.offsetY + kDesignHeight * box_.scale)) - y0};

  // Where this frame differs from the one the target holds.
  bool whole = !keepsPixels_ || !drawnValid_ || outW_ != drawnW_ || outH_ != drawnH_ ||
               !(clear_ == drawnClear_) || commands_.size() != drawn_.size();
  SDL_Rect dirty{0, 0, 0, 0};
  if (!whole) {
    for (std::size_t i = 0; i < commands_.size(); ++i)
      if (!(commands_[i] == drawn_[i])) dirty = Unite(dirty, Unite(commands_[i].bounds, drawn_[i].bounds));
    SDL_Rect inside;
    if (!SDL_IntersectRect(&dirty, &design, &inside)) {
      ++stats_.unchangedFrames;
      commands_.swap(drawn_);
      return;
    }
    dirty = inside;
    // Past half the screen, or where something is drawn that clipping could
    // change (turned or stretched), the whole frame is drawn.
    whole = 2 * std::int64_t(dirty.w) * dirty.h > std::int64_t(design.w) * design.h;
    for (std::size_t i = 0; i < commands_.size() && !whole; ++i)
      if (!commands_[i].exact && SDL_HasIntersection(&commands_[i].bounds, &dirty)) whole = true;
  }
  const SDL_Rect clip = whole ? design : dirty;
  ++(whole ? stats_.wholeFrames : stats_.partFrames);

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawColor(renderer_, Channel(clear_.r), Channel(clear_.g), Channel(clear_.b), 255);
  // Nothing spills into the bars.
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Command& c : commands_)
    if (whole || SDL_HasIntersection(&c.bounds, &clip)) Run(c);
  SDL_RenderSetClipRect(renderer_, nullptr);

  drawnValid_ = keepsPixels_;
  drawnW_ = outW_;
  drawnH_ = outH_;
  drawnClear_ = clear_;
  commands_.swap(drawn_);
}

void SdlDraw::Run(const Command& c) {
  switch (c.kind) {
    case Command::Kind::Fill:
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      // An opaque fill is a plain fill, not a blend of every pixel.
      if (!c.blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &c.dst);
      if (!c.blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      break;
    case Command::Kind::Turned: {
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, c.v, 4, indices, 6);
      break;
    }
    case Command::Kind::Copy:
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      // What covers its box entirely needs no blending: a copy is the same
      // picture for a fraction of the work (a full-screen background above all).
      SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_RenderCopyEx(renderer_, c.texture, nullptr, &c.dst, c.angle, c.ownCentre ? &c.centre : nullptr,
                       c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
      break;
  }
}

namespace {

// A design box in whole output pixels; neighbouring boxes share edges.
SDL_Rect PixelBox(const Letterbox& b, const DrawItem& item) {
  const int x0 = int(std::lround(b.offsetX + item.x * b.scale));
  const int y0 = int(std::lround(b.offsetY + item.y * b.scale));
  const int x1 = int(std::lround(b.offsetX + (item.x + item.w) * b.scale));
  const int y1 = int(std::lround(b.offsetY + (item.y + item.h) * b.scale));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Turned(float degrees) { return std::fmod(degrees, 360.0f) != 0; }

}  // namespace

void SdlDraw::PlaceRect(const DrawItem& item) {
  Command c;
  c.color = {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  c.blend = c.color.a != 255;
  if (!Turned(item.angle)) {
    c.dst = PixelBox(box_, item);
    if (c.dst.w <= 0 || c.dst.h <= 0) return;
    c.bounds = Grown(c.dst);
    commands_.push_back(c);
    return;
  }
  // A turned rectangle: two triangles about the box's centre. On screen y
  // points down, so this turns clockwise for a positive angle.
  c.kind = Command::Kind::Turned;
  c.exact = false;
  const float cx = box_.offsetX + (item.x + item.w / 2) * box_.scale;
  const float cy = box_.offsetY + (item.y + item.h / 2) * box_.scale;
  const float hw = item.w * box_.scale / 2, hh = item.h * box_.scale / 2;
  const float rad = item.angle * float(M_PI) / 180, cs = std::cos(rad), sn = std::sin(rad);
  const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (int i = 0; i < 4; ++i) {
    const float x = corners[i][0], y = corners[i][1];
    c.v[i].position = {cx + x * cs - y * sn, cy + x * sn + y * cs};
    c.v[i].color = c.color;
    c.v[i].tex_coord = {0, 0};
  }
  const SDL_Rect box{int(std::floor(cx - hw)), int(std::floor(cy - hh)), int(std::ceil(2 * hw)) + 1,
                     int(std::ceil(2 * hh)) + 1};
  c.bounds = TurnedBounds(box, item.angle, cx, cy);
  commands_.push_back(c);
}

const SdlDraw::Cached& SdlDraw::Picture(const DrawItem& item, int pw, int ph) {
  const PictureKey key{item.art->id, pw, ph};
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    Cached c;
    ++stats_.svgRenders;
    if (std::int64_t(pw) * ph * 4 > kPictureBandBytes) {
      c.texture = RasteriseInBands(renderer_, item.art->svg, pw, ph, c.opaque);
      c.w = pw;
      c.h = ph;
    }
    SDL_Surface* s = c.texture ? nullptr : RasteriseSvg(item.art->svg, pw, ph);
    if (s) {
      c.opaque = SurfaceOpaque(s);
      c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      c.w = s->w;
      c.h = s->h;
      SDL_FreeSurface(s);
    }
    if (!c.texture)
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "picture %s could not be drawn: %s", item.art->name.c_str(),
                  SDL_GetError());
    else
      SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    // A failure is kept too, so a broken picture is reported once, not every frame.
    it = pictures_.emplace(key, c).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void SdlDraw::PlacePicture(const DrawItem& item) {
  if (!item.art) return;
  Command c;
  c.kind = Command::Kind::Copy;
  c.dst = PixelBox(box_, item);
  if (c.dst.w <= 0 || c.dst.h <= 0) return;
  const Cached& pic =
      Picture(item, std::min(c.dst.w, kMaxPicturePixels), std::min(c.dst.h, kMaxPicturePixels));
  if (!pic.texture) return;
  c.texture = pic.texture;
  c.color = {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  c.blend = !(pic.opaque && c.color.a == 255);
  c.angle = item.angle;
  c.flip = item.flipX;
  const bool turned = Turned(item.angle);
  c.exact = !turned && pic.w == c.dst.w && pic.h == c.dst.h;
  c.bounds = turned ? TurnedBounds(c.dst, item.angle, c.dst.x + c.dst.w / 2.0f, c.dst.y + c.dst.h / 2.0f)
                    : Grown(c.dst);
  commands_.push_back(c);
}

TTF_Font* SdlDraw::FontAt(int px) {
  px = std::clamp(px, 1, 1000);
  auto it = fonts_.find(px);
  if (it == fonts_.end()) {
    // Read from the file as glyphs are needed: the font holds the glyphs of
    // nine languages, megabytes that a game in one language never reads.
    SDL_RWops* rw = SDL_RWFromFile(fontPath_.c_str(), "rb");
    TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, px, fontIndex_) : nullptr;
    if (!f) return nullptr;
    it = fonts_.emplace(px, Font{f, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.font;
}

// A quick test, without rasterising, of whether the text can fit its box at
// this font size; a "yes" is confirmed by rendering.
bool SdlDraw::Fits(TTF_Font* font, const TextKey& key) const {
  const int lineSkip = std::max(1, TTF_FontLineSkip(font));
  int lines = 0;
  for (const std::string& para : Split(key.text, '\n')) {
    if (!key.wrap) {
      if (TextWidth(font, para) > key.boxW) return false;
      ++lines;
      continue;
    }
    for (const std::string& word : Split(para, ' '))
      if (Unbreakable(word) && TextWidth(font, word) > key.boxW) return false;
    // Each paragraph takes at least its width over the box's width in lines.
    const int w = TextWidth(font, para);
    lines += std::max(1, (w + key.boxW - 1) / std::max(1, key.boxW));
  }
  return TTF_FontHeight(font) + (lines - 1) * lineSkip <= key.boxH;
}

const SdlDraw::Cached& SdlDraw::Label(const TextKey& key) {
  auto it = text_.find(key);
  if (it != text_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Cached c;
  SDL_Surface* surface = nullptr;
  if (!key.text.empty()) {
    ++stats_.textRenders;
    // Step the size down until the text fits; at the smallest size it is
    // drawn as it comes out, overflowing its box rather than vanishing.
    for (int px = key.px;;) {
      const bool last = px <= key.minPx;
      TTF_Font* font = FontAt(px);
      if (!font) break;
      if (last || Fits(font, key)) {
        TTF_SetFontWrappedAlign(font, key.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
        // Rendered white; the colour is applied when drawn, so a fading or
        // tinted label is not rasterised again.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                 key.wrap ? Uint32(std::max(1, key.boxW)) : 0);
        if (!surface || last || (surface->w <= key.boxW && surface->h <= key.boxH)) break;
        SDL_FreeSurface(surface);
        surface = nullptr;
      }
      px = std::max(key.minPx, px - std::max(1, px / 16));
    }
  }
  if (surface) {
    c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    c.w = surface->w;
    c.h = surface->h;
    SDL_FreeSurface(surface);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  }
  c.lastUsed = frame_;
  return text_.emplace(key, c).first->second;
}

void SdlDraw::PlaceLabel(const DrawItem& item) {
  const SDL_Rect box = PixelBox(box_, item);
  if (box.w <= 0 || box.h <= 0 || item.text.empty()) return;
  const int px = std::max(1, int(std::lround(item.fontSize * box_.scale)));
  const int minPx = std::clamp(int(std::lround(item.minSize * box_.scale)), 1, px);
  const Cached& label = Label(TextKey{item.text, px, minPx, box.w, box.h, item.align, item.wrap});
  if (!label.texture) return;
  Command c;
  c.kind = Command::Kind::Copy;
  c.texture = label.texture;
  const int x = item.align == 0   ? box.x
                : item.align == 2 ? box.x + box.w - label.w
                                  : box.x + (box.w - label.w) / 2;
  c.dst = {x, box.y + (box.h - label.h) / 2, label.w, label.h};
  c.color = {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  c.angle = item.angle;
  c.flip = item.flipX;
  // Turned about the box's centre, like the other items.
  c.ownCentre = true;
  c.centre = {box.x + box.w / 2 - c.dst.x, box.y + box.h / 2 - c.dst.y};
  const bool turned = Turned(item.angle);
  c.exact = !turned;
  c.bounds = turned ? TurnedBounds(c.dst, item.angle, float(box.x + box.w / 2), float(box.y + box.h / 2))
                    : Grown(c.dst);
  commands_.push_back(c);
}

void SdlDraw::Evict() {
  auto stale = [this](std::uint64_t lastUsed) { return lastUsed + kEvictAfterFrames < frame_; };
  for (auto it = text_.begin(); it != text_.end();) {
    if (!stale(it->second.lastUsed)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = text_.erase(it);
  }
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (!stale(it->second.lastUsed)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = pictures_.erase(it);
  }
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (!stale(it->second.lastUsed)) {
      ++it;
      continue;
    }
    TTF_CloseFont(it->second.font);
    it = fonts_.erase(it);
  }
}

// ---- pictures written out

namespace {

// An SDL stream that only appends what is written to a string.
Sint64 GrowSize(SDL_RWops* rw) { return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
Sint64 GrowSeek(SDL_RWops* rw, Sint64, int) { return GrowSize(rw); }
size_t GrowRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t GrowWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}
int GrowClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool SavePNGFile(SDL_Surface* image, const std::string& path, std::string& error) {
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  rw->size = GrowSize;
  rw->seek = GrowSeek;
  rw->read = GrowRead;
  rw->write = GrowWrite;
  rw->close = GrowClose;
  rw->hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(image, rw, /*freedst=*/1) != 0 || bytes.empty()) {
    error = "cannot make the picture for " + path + ": " + IMG_GetError();
    return false;
  }
  if (!WriteWholeFile(path, bytes, error)) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace fr
