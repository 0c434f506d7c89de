/*
 * Gives the preference interface its fallback type test and implements the in-memory store.
 * MemoryPrefs keeps int-or-float variants in a map whose lookups take the string_view as it is, so
 * a std::string is built only when a new key goes in.
 */
#include "platform/prefs.h"

namespace fr {

// Tells the types apart by reading the key as both: 2.5 reads 0 as an int and so counts as a
// float. The f != f test catches NaN.
Prefs::Held Prefs::HeldAs(std::string_view key) {
  if (!HasKey(key)) return Held::kNothing;
  // A zero reads alike as either type: it counts as the int it reads as.
  const float f = GetFloat(key);
  return GetInt(key) == 0 && (f != 0 || f != f) ? Held::kFloat : Held::kInt;
}

// Asks the variant itself, so here a stored 0.0f does report kFloat.
Prefs::Held MemoryPrefs::HeldAs(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return Held::kNothing;
  return std::holds_alternative<int>(it->second) ? Held::kInt : Held::kFloat;
}

int MemoryPrefs::GetInt(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : 0;
}

float MemoryPrefs::GetFloat(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : 0.0f;
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

void MemoryPrefs::SetFloat(std::string_view key, float value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

bool MemoryPrefs::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace fr
