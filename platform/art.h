// Pictures and sound clips that content hands to the engine.
#pragma once

#include <cstdint>
#include <memory>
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

// Mono PCM samples in -1..1 at `kSampleRate`.
struct SoundClip {
  static constexpr int kSampleRate = 44100;
  std::string name;
  std::vector<float> samples;
  std::uint64_t id = Art::NextId();
  double Seconds() const { return double(samples.size()) / kSampleRate; }
};
using ClipRef = std::shared_ptr<const SoundClip>;

// A short recipe for a sound: a tone (optionally sliding), a share of noise,
// and an attack/decay envelope. Content describes sounds this way and they
// are rendered to PCM when the content loads.
struct SoundRecipe {
  float seconds = 0.2f;
  float startHz = 440, endHz = 440;
  float noise = 0;  // 0 pure tone .. 1 pure noise
  float attack = 0.01f, release = 0.1f;
  enum class Wave { Sine, Square, Saw } wave = Wave::Sine;
  float gain = 0.8f;
};
ClipRef RenderSound(std::string name, const SoundRecipe& recipe, std::uint32_t seed = 1);

}  // namespace fr
