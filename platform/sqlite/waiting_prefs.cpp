/*
 * Answers from values_ until saving_ is set; after that reads, writes and status go to that store
 * and values_ is no longer consulted. Until then a write changes values_ and is also noted in
 * changes_ through Changed. Flush counts its calls and now and then runs TryToSave, which replays
 * changes_ into the opened store and makes the switch, once and for good.
 */
#include "platform/sqlite/waiting_prefs.h"

#include <algorithm>
#include <utility>

namespace fr {
namespace {

// Tries soon after the start, then less and less often: a second apart
// at most, at the end of a frame.
constexpr int kLongestWait = 64;

}  // namespace

WaitingPrefs::WaitingPrefs(MemoryPrefs values, NoNumbers noNumbers, std::string why, std::string path,
                           std::function<void(const std::string&)> log, Opener open)
    : values_(std::move(values)),
      noNumbers_(std::move(noNumbers)),
      why_(std::move(why)),
      path_(std::move(path)),
      log_(std::move(log)),
      open_(std::move(open)) {}

int WaitingPrefs::GetInt(std::string_view key) { return saving_ ? saving_->GetInt(key) : values_.GetInt(key); }

float WaitingPrefs::GetFloat(std::string_view key) {
  return saving_ ? saving_->GetFloat(key) : values_.GetFloat(key);
}

bool WaitingPrefs::HasKey(std::string_view key) { return saving_ ? saving_->HasKey(key) : values_.HasKey(key); }

Prefs::Held WaitingPrefs::HeldAs(std::string_view key) { return saving_ ? saving_->HeldAs(key) : values_.HeldAs(key); }

std::string WaitingPrefs::NotANumber(std::string_view key) {
  if (saving_) return saving_->NotANumber(key);
  auto it = noNumbers_.find(key);
  return it == noNumbers_.end() ? std::string() : it->second;
}

void WaitingPrefs::SetInt(std::string_view key, int value) {
  if (saving_) return saving_->SetInt(key, value);
  values_.SetInt(key, value);
  Changed(key, value);
}

void WaitingPrefs::SetFloat(std::string_view key, float value) {
  if (saving_) return saving_->SetFloat(key, value);
  values_.SetFloat(key, value);
  Changed(key, value);
}

void WaitingPrefs::DeleteKey(std::string_view key) {
  if (saving_) return saving_->DeleteKey(key);
  values_.DeleteKey(key);
  Changed(key, std::nullopt);
}

void WaitingPrefs::Together(const std::function<void()>& writes) {
  if (saving_)
    saving_->Together(writes);
  else
    writes();
}

void WaitingPrefs::Flush() {
  if (saving_) {
    saving_->Flush();
    return;
  }
  // With wait_ at 1 the first Flush tries at once; while opening keeps failing, the next tries
  // come at Flush 3, 7, 15, 31, 63 and 127, then every 64.
  if (!open_ || ++frames_ < wait_) return;
  frames_ = 0;
  TryToSave();
}

Prefs::Status WaitingPrefs::status() const { return saving_ ? saving_->status() : Status{false, why_}; }

void WaitingPrefs::Changed(std::string_view key, const Change& change) {
  // Only a key's last change is kept: setting 5, then 7, then deleting replays as one delete.
  changes_.insert_or_assign(std::string(key), change);
  // The unusable text is replaced once its key is set or deleted, so NotANumber must stop
  // reporting it.
  if (auto n = noNumbers_.find(key); n != noNumbers_.end()) noNumbers_.erase(n);
}

void WaitingPrefs::TryToSave() {
  std::unique_ptr<Prefs> store = open_();
  if (!store) {
    wait_ = std::min(wait_ * 2, kLongestWait);
    return;
  }
  store->Together([&] {
    for (const auto& [key, change] : changes_) {
      if (!change) {
        store->DeleteKey(key);
      } else if (const int* i = std::get_if<int>(&*change)) {
        store->SetInt(key, *i);
      } else {
        store->SetFloat(key, std::get<float>(*change));
      }
    }
  });
  changes_.clear();
  // From here on reads come from the store, so the session's changes must already be in it.
  saving_ = std::move(store);
  // A disk that is full again already had its own line from the store.
  if (saving_->status().saving && log_) log_("prefs: saving to " + path_ + " works again");
}

}  // namespace fr
