#include "run/stored_values.h"

#include <algorithm>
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
  engine.Warn("stored " + std::string(key) + " " + (isFloat ? Shown(f) : std::to_string(v)) +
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
  engine.Warn("stored " + std::string(key) + " " + Shown(v) + " is not a condition: read as " +
             std::to_string(int(fixed)));
  engine.prefs().SetFloat(key, fixed);
  return fixed;
}

Affliction ReadAffliction(Engine& engine, std::string_view statusKey, std::string_view limitKey, int lo, int hi) {
  Prefs& p = engine.prefs();
  const float raw = p.GetFloat(statusKey);
  const float status = ReadStatus(engine, statusKey);
  const bool statusSaid = !(raw == status);
  const float v = p.GetFloat(limitKey);
  Affliction a{status, v};
  std::string said;
  if (status < 0) {
    if (!std::isfinite(v)) {
      a.limit = 0;
      said = "stored " + std::string(limitKey) + " " + Shown(v) + " is no count: read as 0";
    }
  } else {
    if (!(v >= float(lo) && v <= float(hi) && v == std::floor(v))) {
      a.limit = std::isnan(v) ? float(hi) : std::clamp(std::floor(v), float(lo), float(hi));
      said = "stored " + std::string(limitKey) + " " + Shown(v) + " is no count the affliction draws: read as " +
             std::to_string(int(a.limit));
    }
    if (a.status >= a.limit) {
      a.status = a.limit - 1;
      // ReadStatus has said its line already when it corrected the status.
      if (said.empty() && !statusSaid)
        said = "stored " + std::string(statusKey) + " " + Shown(status) + " is past its limit: one scene end left";
      p.SetFloat(statusKey, a.status);
    }
  }
  if (a.limit != v && !(std::isnan(a.limit) && std::isnan(v))) p.SetFloat(limitKey, a.limit);
  if (!said.empty()) engine.Warn(said);
  return a;
}

}  // namespace fr
