#include "platform/sdl/picture_bands.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fr {

// Whether every pixel of a rasterised picture is fully opaque.
bool SurfaceOpaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

SDL_Surface* RasteriseSvg(std::string_view svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

namespace {

// Where a plain attribute's value sits inside a tag: name="value".
std::optional<std::pair<std::size_t, std::size_t>> AttributeValue(std::string_view tag,
                                                                  std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t quote = at + name.size() + 1;
    if (at == 0 || tag[at - 1] != ' ' || quote >= tag.size() || tag[quote - 1] != '=' || tag[quote] != '"')
      continue;
    const std::size_t end = tag.find('"', quote + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::pair{quote + 1, end};
  }
  return std::nullopt;
}

// An opaque picture of more than this (in RGBA) is kept as YUV: the rooms'
// backgrounds, which are the largest pictures by far and smooth; the smaller
// things drawn over them, with their sharp coloured edges, keep every pixel.
constexpr int kYuvBytes = 1024 * 1024;

bool RendererTakes(SDL_Renderer* renderer, Uint32 format) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
         info.texture_formats + info.num_texture_formats;
}

// A picture's outer element, when it is the plain kind that can be narrowed
// to a band of rows: a width, a height and a view box.
struct Root {
  std::string before, after;             // the document around the outer element's attributes
  float w = 0, h = 0;                    // its stated size
  float vx = 0, vy = 0, vw = 0, vh = 0;  // its view box

  // The same picture seen through rows [top, top + n) of h of it, at w wide.
  std::string Band(int pw, int ph, int top, int n) const {
    char root[320];
    std::snprintf(root, sizeof root,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                  pw, n, double(vx), double(vy + vh * float(top) / float(ph)), double(vw),
                  double(vh * float(n) / float(ph)));
    return before + root + after;
  }
};

std::optional<Root> ReadRoot(std::string_view svg) {
  const std::size_t open = svg.find("<svg ");
  const std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(open, close - open);
  const auto width = AttributeValue(tag, "width"), height = AttributeValue(tag, "height"),
             box = AttributeValue(tag, "viewBox");
  if (!width || !height || !box) return std::nullopt;
  // A band is written with these attributes alone, so a picture whose outer
  // element says anything else is made whole.
  for (std::size_t eq = tag.find("=\""); eq != std::string_view::npos; eq = tag.find("=\"", eq + 2)) {
    const std::size_t from = tag.rfind(' ', eq) + 1;
    const std::string_view name = tag.substr(from, eq - from);
    if (name != "xmlns" && name != "width" && name != "height" && name != "viewBox") return std::nullopt;
    eq = tag.find('"', eq + 2);
    if (eq == std::string_view::npos) return std::nullopt;
  }
  auto value = [&](const std::pair<std::size_t, std::size_t>& at) {
    return std::string(tag.substr(at.first, at.second - at.first));
  };
  Root r;
  const std::string sizes = value(*width) + " " + value(*height), boxText = value(*box);
  if (std::sscanf(sizes.c_str(), "%f %f", &r.w, &r.h) != 2 ||
      std::sscanf(boxText.c_str(), "%f %f %f %f", &r.vx, &r.vy, &r.vw, &r.vh) != 4 || r.w <= 0 || r.h <= 0 ||
      r.vw <= 0 || r.vh <= 0)
    return std::nullopt;
  r.before = svg.substr(0, open);
  r.after = svg.substr(close);
  return r;
}

// Fills a new texture of `format` band by band. An opaque picture may be
// kept as brightness at full size and colour at half size each way (YUV
// 4:2:0): a screen-filling background then takes 1.5 bytes a pixel instead
// of 4, and at the game's dark, smooth walls the eye cannot tell. Null when
// a band fails, or, for YUV, when a band is not opaque after all.
SDL_Texture* FillInBands(SDL_Renderer* renderer, const Root& root, int w, int h, Uint32 format,
                         bool& opaque) {
  const bool yuv = format == SDL_PIXELFORMAT_IYUV;
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  // Colour is kept for pairs of rows, so a band starts on an even row.
  const int rows = std::max(2, (kPictureBandBytes / (4 * w)) & ~1);
  const int cw = (w + 1) / 2;
  std::vector<Uint8> planes;
  opaque = true;
  bool ok = true;
  for (int top = 0; top < h && ok; top += rows) {
    const int n = std::min(rows, h - top);
    SDL_Surface* band = RasteriseSvg(root.Band(w, h, top, n), w, n);
    ok = band && band->w == w && band->h == n && band->format->format == SDL_PIXELFORMAT_RGBA32;
    if (ok) opaque = opaque && SurfaceOpaque(band);
    const SDL_Rect at{0, top, w, n};
    if (ok && yuv) {
      planes.resize(std::size_t(w) * n + 2 * std::size_t(cw) * ((n + 1) / 2));
      Uint8* y = planes.data();
      Uint8* u = y + std::size_t(w) * n;
      Uint8* v = u + std::size_t(cw) * ((n + 1) / 2);
      ok = opaque &&
           SDL_ConvertPixels(w, n, SDL_PIXELFORMAT_RGBA32, band->pixels, band->pitch, format, y, w) == 0 &&
           SDL_UpdateYUVTexture(texture, &at, y, w, u, cw, v, cw) == 0;
    } else if (ok) {
      ok = SDL_UpdateTexture(texture, &at, band->pixels, band->pitch) == 0;
    }
    if (band) SDL_FreeSurface(band);
  }
  if (!ok) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

SDL_Texture* RasteriseInBands(SDL_Renderer* renderer, std::string_view svg, int w, int h, bool& opaque) {
  const std::optional<Root> root = ReadRoot(svg);
  if (!root) return nullptr;
  // Only where the whole picture would come out at exactly w x h, so the
  // bands add up to what it would have been.
  const float scale = std::min(float(w) / root->w, float(h) / root->h);
  if (int(std::ceil(root->w * scale)) != w || int(std::ceil(root->h * scale)) != h) return nullptr;
  if (!RendererTakes(renderer, SDL_PIXELFORMAT_RGBA32)) return nullptr;
  if (std::int64_t(w) * h * 4 > kYuvBytes && RendererTakes(renderer, SDL_PIXELFORMAT_IYUV))
    if (SDL_Texture* t = FillInBands(renderer, *root, w, h, SDL_PIXELFORMAT_IYUV, opaque)) return t;
  return FillInBands(renderer, *root, w, h, SDL_PIXELFORMAT_RGBA32, opaque);
}

}  // namespace fr
