#include "run/stored_values.h"

#include <cmath>
#include <string>

namespace fr {

int ReadCoins(Engine& engine, std::string_view key) {
  const int v = engine.prefs().GetInt(key);
  if (v >= 0 && v <= kMaxStoredCoins) return v;
  const int fixed = v < 0 ? 0 : kMaxStoredCoins;
  engine.Log("stored " + std::string(key) + " " + std::to_string(v) + " is out of range: read as " +
             std::to_string(fixed));
  return fixed;
}

void AddCoins(Engine& engine, std::string_view key, int amount) {
  const long long sum = (long long)ReadCoins(engine, key) + amount;
  const int fixed = int(sum < 0 ? 0 : sum > kMaxStoredCoins ? kMaxStoredCoins : sum);
  engine.prefs().SetInt(key, fixed);
}

float ReadStatus(Engine& engine, std::string_view key) {
  const float v = engine.prefs().GetFloat(key);
  if (v == -1 || (v >= 0 && v < 1e6f && v == std::floor(v))) return v;
  const float fixed = (std::isnan(v) || v < 0) ? -1.f : v >= 1e6f ? 1e6f : std::floor(v);
  engine.Log("stored " + std::string(key) + " " + std::to_string(v) + " is not a condition: read as " +
             std::to_string(int(fixed)));
  return fixed;
}

}  // namespace fr
