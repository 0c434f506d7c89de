/*
 * Hands out art ids and makes sounds from recipes. RenderSound only stores the recipe and seed;
 * the first call of samples computes the waveform, and later calls return the same buffer, so a
 * changed recipe has no effect after that.
 */
#include "platform/art.h"

#include <atomic>
#include <cmath>

#include "platform/random.h"

namespace fr {

std::uint64_t Art::NextId() {
  // Atomic, so threads calling at once get different ids; counting starts at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

ClipRef RenderSound(std::string name, const SoundRecipe& r, std::uint32_t seed) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::move(name);
  clip->recipe = r;
  clip->seed = seed;
  return clip;
}

std::size_t SoundClip::length() const {
  const int n = int(recipe.seconds * kSampleRate);
  return std::size_t(n > 0 ? n : 0);
}

const std::vector<float>& SoundClip::samples() const {
  std::call_once(rendered_, [this] {
    const SoundRecipe& r = recipe;
    const int n = int(length());
    samples_.resize(std::size_t(n));
    Random noise(seed);
    double phase = 0;
    constexpr double kTwoPi = 6.283185307179586;
    for (int i = 0; i < n; ++i) {
      const float t = float(i) / kSampleRate;
      const float k = n > 1 ? float(i) / float(n - 1) : 0;
      const double hz = r.startHz + (r.endHz - r.startHz) * k;
      // Adding up the phase step by step keeps the wave continuous while the pitch glides.
      phase += hz / kSampleRate;
      phase -= std::floor(phase);
      float tone = 0;
      switch (r.wave) {
        case SoundRecipe::Wave::Sine: tone = float(std::sin(kTwoPi * phase)); break;
        case SoundRecipe::Wave::Square: tone = phase < 0.5 ? 0.6f : -0.6f; break;
        case SoundRecipe::Wave::Saw: tone = float(2 * phase - 1) * 0.7f; break;
      }
      const float white = noise.Range(-1.0f, 1.0f);
      float env = 1;
      // Attack and release multiply where they overlap. For a 1 s sound with a release of 0.2, t =
      // 0.9 leaves 0.1 and halves the level.
      if (r.attack > 0 && t < r.attack) env = t / r.attack;
      const float left = r.seconds - t;
      if (r.release > 0 && left < r.release) env *= left / r.release;
      samples_[std::size_t(i)] = r.gain * env * (tone * (1 - r.noise) + white * r.noise);
    }
  });
  return samples_;
}

}  // namespace fr
