/*
 * Draws frames into memory through SDL's software renderer, saves and reads PNGs, and bundles
 * services that need no device. Create builds a surface, a renderer upon it, then the drawing
 * helper on that renderer, and the destructor takes them down in reverse. A frame goes through
 * Prepare and Submit, after which the surface holds the picture that ReadPixels and SavePNG take.
 */
#include "platform/headless/headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace fr {

struct HeadlessRenderer::Surface {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The renderer draws into the surface, so it goes first. Either may be null when Create stopped
  // halfway.
  ~Surface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::Create(std::string& error, int width, int height) {
  // Checked before anything is allocated: at 4 bytes a pixel the largest image, 16384 by 16384,
  // already takes 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return nullptr;
  }
  std::unique_ptr<HeadlessRenderer> r(new HeadlessRenderer);
  r->width_ = width;
  r->height_ = height;
  r->surface_ = std::make_unique<Surface>();
  // The software renderer draws into plain memory: no video subsystem, no
  // display.
  r->surface_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (r->surface_->surface) r->surface_->renderer = SDL_CreateSoftwareRenderer(r->surface_->surface);
  // One test covers both failures, as the renderer stays null when the surface could not be made.
  if (!r->surface_->renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  r->draw_ = SdlDraw::Create(r->surface_->renderer, error);
  if (!r->draw_) return nullptr;
  // The image keeps its pixels: a frame draws again only what changed.
  r->draw_->SetKeepsPixels(true);
  return r;
}

HeadlessRenderer::~HeadlessRenderer() {
  draw_.reset();  // its textures belong to the renderer
  surface_.reset();
}

void HeadlessRenderer::Draw(const DrawList& list) {
  Prepare(list);
  Submit();
}

void HeadlessRenderer::Prepare(const DrawList& list) { draw_->Prepare(list, width_, height_); }

void HeadlessRenderer::Submit() {
  draw_->Submit();
  // SDL may queue drawing commands; the flush runs them, so that code reading the surface's memory
  // directly sees the finished frame.
  SDL_RenderFlush(surface_->renderer);
  drawn_ = true;
}

void HeadlessRenderer::SetDrawOnlyChanges(bool only) { draw_->SetKeepsPixels(only); }

// Rows are found by pitch, which may be wider than the pixels need, while `out` is packed tight.
// Alpha is set opaque, as the image stores none.
void HeadlessRenderer::ReadPixels(PixelImage& out) const {
  SDL_Surface* s = surface_->surface;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(std::size_t(s->w) * std::size_t(s->h) * 4);
  std::uint8_t* p = out.rgba.data();
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x, p += 4) {
      // The image is made as RGB888 (see Create).
      p[0] = Uint8(row[x] >> 16), p[1] = Uint8(row[x] >> 8), p[2] = Uint8(row[x]), p[3] = 255;
    }
  }
}

bool HeadlessRenderer::SavePNG(const std::string& path, std::string& error) {
  if (!drawn_) {
    error = "no frame has been drawn yet";
    return false;
  }
  return SavePNGFile(surface_->surface, path, error);
}

Services MakeHeadlessServices(std::uint64_t seed, std::string language) {
  Services s;
  s.prefs = std::make_unique<MemoryPrefs>();
  s.audio = std::make_unique<RecordingAudio>();
  s.host = std::make_unique<HeadlessHost>(std::move(language));
  s.seed = seed;
  return s;
}

bool RenderToPNG(Engine& engine, HeadlessRenderer& renderer, const std::string& path, std::string& error) {
  DrawList list;
  engine.BuildDrawList(list);
  renderer.Draw(list);
  return renderer.SavePNG(path, error);
}

bool RenderToPNG(Engine& engine, const std::string& path, std::string& error, int width, int height) {
  // Made only now: stepping frames headless never pays for drawing.
  auto renderer = HeadlessRenderer::Create(error, width, height);
  // Create returns null on failure, and the && then keeps that null from being dereferenced.
  return renderer && RenderToPNG(engine, *renderer, path, error);
}

bool ReadPNG(const std::string& path, PixelImage& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  // RGBA32 means the byte order R, G, B, A on every platform, which PixelImage holds whatever the
  // file's own format.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = "cannot convert " + path + ": " + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface may pad its rows: a 3-pixel row fills 12 bytes of `out`,
  // whatever the pitch.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.rgba[std::size_t(y) * rgba->w * 4],
                static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace fr
