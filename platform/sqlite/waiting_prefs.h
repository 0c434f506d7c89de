#pragma once
// The store of a session whose save cannot be written at start.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/prefs.h"

namespace fr {

// The keys whose value was no number, and what it was.
using NoNumbers = std::map<std::string, std::string, std::less<>>;

// The values of a store that cannot save at start (a read-only file,
// folder or disk, a full disk, no file to be had): they live in memory with
// every change of the session, and the end of a frame tries now and then
// to open the file for writing. Once it can, the session's changes are
// written to it in one transaction, and the store saves from then on.
class WaitingPrefs final : public Prefs {
 public:
  // Opens the file's store, or gives nothing while it cannot be written;
  // says nothing. Empty: the session never saves.
  using Opener = std::function<std::unique_ptr<Prefs>()>;

  WaitingPrefs(MemoryPrefs values, NoNumbers noNumbers, std::string why, std::string path,
               std::function<void(const std::string&)> log, Opener open);

  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  bool HasKey(std::string_view key) override;
  Held HeldAs(std::string_view key) override;
  std::string NotANumber(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void DeleteKey(std::string_view key) override;
  // In memory every write is kept together; the file gets them in one
  // transaction.
  void Together(const std::function<void()>& writes) override;
  void Flush() override;
  Status status() const override;

 private:
  using Change = std::optional<std::variant<int, float>>;  // nullopt: the key was deleted

  void Changed(std::string_view key, const Change& change);
  void TryToSave();

  MemoryPrefs values_;
  NoNumbers noNumbers_;
  std::map<std::string, Change, std::less<>> changes_;  // what the session changed
  std::string why_, path_;
  std::function<void(const std::string&)> log_;
  Opener open_;
  int frames_ = 0, wait_ = 1;
  std::unique_ptr<Prefs> saving_;  // the store, once the file could be written
};

}  // namespace fr
