// A table of texts keyed by a tuple of values, such as (hat id, character
// id, field name, language id). Its owner fills it in full when it is
// constructed and keeps it in memory only.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace fr {

template <class... K>
class TranslationTable {
 public:
  using Key = std::tuple<K...>;

  // A key given twice keeps the later text.
  void Add(const K&... key, std::string text) { map_.insert_or_assign(Key(key...), std::move(text)); }

  // The text under the key, or null when there is none. Components compare
  // by value, strings included.
  const std::string* Get(const K&... key) const {
    auto it = map_.find(Key(key...));
    return it == map_.end() ? nullptr : &it->second;
  }

  std::size_t size() const { return map_.size(); }

 private:
  // Hashes every component, so keys that share all but one still spread.
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::apply([](const K&... c) { return Combine({std::hash<K>{}(c)...}); }, k);
    }
    static std::size_t Combine(std::initializer_list<std::size_t> hashes) {
      std::size_t seed = 0;
      for (std::size_t h : hashes) seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
      return seed;
    }
  };

  std::unordered_map<Key, std::string, KeyHash> map_;
};

}  // namespace fr
