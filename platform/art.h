// Pictures and sound clips that content hands to the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fr {

// An SVG picture. Backends rasterise it at the size it is drawn and keep the
// result per size, so a picture is parsed once per drawn size, not per frame.
struct Art {
  std::string name;
  std::string svg;  // the SVG document itself
  std::uint64_t id = NextId();

  static std::uint64_t NextId();
};
using ArtRef = std::shared_ptr<const Art>;

inline ArtRef MakeArt(std::string name, std::string svg) {
  auto a = std::make_shared<Art>();
  a->name = std::move(name);
  a->svg = std::move(svg);
  return a;
}

// A short recipe for a sound: a tone (optionally sliding), a share of noise,
// and an attack/decay envelope. Content describes sounds this way.
struct SoundRecipe {
  float seconds = 0.2f;
  float startHz = 440, endHz = 440;
  float noise = 0;  // 0 pure tone .. 1 pure noise
  float attack = 0.01f, release = 0.1f;
  enum class Wave { Sine, Square, Saw } wave = Wave::Sine;
  float gain = 0.8f;
};

// Mono PCM samples in -1..1 at `kSampleRate`, made from a recipe the first
// time they are asked for: a level holds dozens of sounds and a moment of
// play uses a few, and nothing is rendered before the first frame is up.
struct SoundClip {
  static constexpr int kSampleRate = 44100;
  std::string name;
  std::uint64_t id = Art::NextId();
  SoundRecipe recipe;
  std::uint32_t seed = 1;

  const std::vector<float>& samples() const;
  std::size_t length() const;  // in samples, known without rendering them
  double Seconds() const { return double(length()) / kSampleRate; }

 private:
  mutable std::once_flag rendered_;
  mutable std::vector<float> samples_;
};
using ClipRef = std::shared_ptr<const SoundClip>;

ClipRef RenderSound(std::string name, const SoundRecipe& recipe, std::uint32_t seed = 1);

}  // namespace fr
