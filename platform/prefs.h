// The preference store: integers and floats under string keys.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace fr {

// An absent key reads 0. An int and a float are different things: reading a
// key as the other type reads 0. A write is seen by every later read at once.
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int GetInt(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Which of the two types a key holds, for a reader that must tell a float
  // stored under a whole-number key from an int (both read 0 as the other).
  enum class Held { kNothing, kInt, kFloat };
  virtual Held HeldAs(std::string_view key);
  // What a lasting store found under `key` instead of a number (text, bytes,
  // nothing), read as the type it was filed under as 0 or its leading digits;
  // empty for a number. Writing the key makes it a number again.
  virtual std::string NotANumber(std::string_view /*key*/) { return {}; }
  // Makes every earlier write durable; the engine calls it every frame.
  virtual void Flush() {}
  // Runs `writes` (sets and deletes of this store) so that a lasting store
  // keeps all of them or none: the program killed half way leaves the
  // values as they were before. Reads inside see each write at once.
  virtual void Together(const std::function<void()>& writes) { writes(); }

  // Whether writes reach lasting storage just now. A store that should
  // save but cannot (a read-only file, a full disk, a refused folder) says
  // so, and why, while the values still read back as written.
  struct Status {
    bool saving = true;
    std::string why;
  };
  virtual Status status() const { return {}; }
};

class MemoryPrefs : public Prefs {
 public:
  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  Held HeldAs(std::string_view key) override;

 private:
  std::map<std::string, std::variant<int, float>, std::less<>> values_;
};

}  // namespace fr
