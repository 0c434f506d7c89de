// The headless backend: no window, no sound device. Frames are stepped
// exactly by the caller; a frame can still be drawn with SDL's software
// renderer into an image and written as a PNG, so any screen can be looked
// at from a test or a bot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_renderer.h"

namespace fr {

struct PixelImage;

// Draws into an image of a chosen size (the design size by default).
class HeadlessRenderer : public Renderer {
 public:
  // Null with a message in `error` (no font, no memory for the image).
  static std::unique_ptr<HeadlessRenderer> Create(std::string& error, int width = kDesignWidth,
                                                  int height = kDesignHeight);
  ~HeadlessRenderer() override;

  void Draw(const DrawList& list) override;
  bool SavePNG(const std::string& path, std::string& error) override;
  // Draw in two steps: the layout (the game's side of a frame), then the
  // rasterising.
  void Prepare(const DrawList& list);
  void Submit();
  // On by default: a frame draws again only where it differs from the last.
  // Off, every frame is drawn whole (to check that both give one picture).
  void SetDrawOnlyChanges(bool only);
  // The image as last drawn.
  void ReadPixels(PixelImage& out) const;

  int width() const { return width_; }
  int height() const { return height_; }
  // Rasterisation counters of the drawing caches.
  const SdlDraw::Stats& stats() const { return draw_->stats(); }

 private:
  HeadlessRenderer() = default;
  struct Surface;
  std::unique_ptr<Surface> surface_;
  std::unique_ptr<SdlDraw> draw_;
  int width_ = 0, height_ = 0;
  bool drawn_ = false;
};

// The device as tests see it: a fixed language, and web pages that are
// only written down.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::string lang = "English") : language(std::move(lang)) {}
  std::string Language() override { return language; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

  std::string language;
  std::vector<std::string> openedUrls;
};

// Recording audio, a HeadlessHost and in-memory preferences. Physics is the
// caller's to add.
Services MakeHeadlessServices(std::uint64_t seed, std::string language = "English");

// Draws the engine's current frame into a new image and writes it as a PNG.
bool RenderToPNG(Engine& engine, const std::string& path, std::string& error, int width = kDesignWidth,
                 int height = kDesignHeight);
// The same with a renderer kept by the caller, whose caches then carry over.
bool RenderToPNG(Engine& engine, HeadlessRenderer& renderer, const std::string& path, std::string& error);

// A PNG read back as 8-bit RGBA rows, for tests that check what was drawn.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};
bool ReadPNG(const std::string& path, PixelImage& out, std::string& error);

}  // namespace fr
