#include "run/stored_values.h"

#include <cmath>
#include <sstream>
#include <string>

namespace fr {

namespace {

// The largest status kept: a count of scene ends no run comes near.
constexpr float kMaxStatus = 1e6f;

std::string Shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

int ReadStoredInt(Engine& engine, std::string_view key, int lo, int hi, std::optional<int> outside) {
  Prefs& p = engine.prefs();
  const int v = p.GetInt(key);
  // An int and a float read each other as 0: a non-zero float read back
  // means a float was stored under this whole-number key.
  const float f = v == 0 && p.HasKey(key) ? p.GetFloat(key) : 0.f;
  const bool isFloat = f != 0 || std::isnan(f);
  if (!isFloat && v >= lo && v <= hi) return v;
  int fixed;
  if (isFloat && !std::isnan(f) && f >= float(lo) && f < float(hi) + 1) {
    fixed = std::clamp(int(std::floor(f)), lo, hi);
  } else if (outside) {
    fixed = *outside;
  } else {
    const bool low = isFloat ? (std::isnan(f) || f < float(lo)) : v < lo;
    fixed = low ? lo : hi;
  }
  engine.Log("stored " + std::string(key) + " " + (isFloat ? Shown(f) : std::to_string(v)) +
             " is out of range: read as " + std::to_string(fixed));
  p.SetInt(key, fixed);
  return fixed;
}

int ReadCoins(Engine& engine, std::string_view key) { return ReadStoredInt(engine, key, 0, kMaxStoredCoins); }

void AddCoins(Engine& engine, std::string_view key, int amount) {
  const long long sum = (long long)ReadCoins(engine, key) + amount;
  const int fixed = int(sum < 0 ? 0 : sum > kMaxStoredCoins ? kMaxStoredCoins : sum);
  engine.prefs().SetInt(key, fixed);
}

namespace {

bool IsStatus(float v) { return v == -1 || (v >= 0 && v < kMaxStatus && v == std::floor(v)); }

float StatusOf(float v) {
  if (IsStatus(v)) return v;
  if (std::isnan(v) || v < 0) return -1.f;
  return v >= kMaxStatus ? kMaxStatus - 1 : std::floor(v);
}

}  // namespace

float ReadStatus(Engine& engine, std::string_view key) {
  const float v = engine.prefs().GetFloat(key);
  if (IsStatus(v)) return v;
  const float fixed = StatusOf(v);
  engine.Log("stored " + std::string(key) + " " + Shown(v) + " is not a condition: read as " +
             std::to_string(int(fixed)));
  engine.prefs().SetFloat(key, fixed);
  return fixed;
}

float ReadLimit(Engine& engine, std::string_view key) {
  const float v = engine.prefs().GetFloat(key);
  if (v >= 0 && v <= kMaxStatus && v == std::floor(v)) return v;
  engine.Log("stored " + std::string(key) + " " + Shown(v) +
             " is no whole count of scenes: kept, it never runs out");
  return v;
}

}  // namespace fr
