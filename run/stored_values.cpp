#include "run/stored_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include "lang/language.h"
#include "player/player_stats.h"
#include "run/keys.h"

namespace fr {

namespace {

// The largest status kept: a count of scene ends no run comes near.
constexpr float kMaxStatus = 1e6f;

std::string Shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A value as the store holds it, before any reading.
struct Held {
  bool present = false;
  bool isFloat = false;  // held as the other type than an int key's
  int i = 0;
  float f = 0;
  std::string notANumber;  // what it holds instead of a number, if so

  // The value as a line names it.
  std::string Said() const {
    if (!notANumber.empty()) return "holds " + notANumber + ", not a number";
    return isFloat ? Shown(f) : std::to_string(i);
  }
};

Held Look(Prefs& p, std::string_view key) {
  Held h;
  const Prefs::Held as = p.HeldAs(key);
  if (as == Prefs::Held::kNothing) return h;
  h.present = true;
  h.isFloat = as == Prefs::Held::kFloat;
  if (h.isFloat)
    h.f = p.GetFloat(key);
  else
    h.i = p.GetInt(key);
  h.notANumber = p.NotANumber(key);
  return h;
}

void Say(Engine& engine, std::string_view key, const Held& h, const std::string& why, const std::string& read) {
  std::string line = "stored " + std::string(key) + " " + h.Said();
  if (h.notANumber.empty()) line += " " + why;
  engine.Warn(line + ": read as " + read);
}

// A float held under a float key, as a number: an int converted, what is
// no number as NaN.
float AsFloat(const Held& h) {
  if (!h.notANumber.empty()) return std::nanf("");
  return h.isFloat ? h.f : float(h.i);
}

}  // namespace

int ReadStoredInt(Engine& engine, std::string_view key, int lo, int hi, std::optional<int> outside) {
  Prefs& p = engine.prefs();
  const Held h = Look(p, key);
  if (!h.present) return 0;
  const bool number = h.notANumber.empty();
  if (!h.isFloat && number && h.i >= lo && h.i <= hi) return h.i;
  int fixed;
  std::string why = "is out of range";
  const auto out = [&](bool low) { return outside ? *outside : low ? lo : hi; };
  if (h.isFloat) {
    const float whole = std::floor(h.f);
    if (std::isfinite(h.f) && whole >= float(lo) && whole <= float(hi)) {
      fixed = std::clamp(int(whole), lo, hi);
      if (whole != h.f) why = "is not a whole number";
    } else {
      fixed = out(std::isnan(h.f) || h.f < float(lo));
    }
  } else {
    fixed = h.i >= lo && h.i <= hi ? h.i : out(h.i < lo);
  }
  // A whole float in range is the same number in the key's type: stored
  // back as one, with nothing to say.
  if (!(h.isFloat && number && float(fixed) == h.f)) Say(engine, key, h, why, std::to_string(fixed));
  p.SetInt(key, fixed);
  return fixed;
}

int ReadStoredInt(Engine& engine, std::string_view key) { return ReadStoredInt(engine, key, INT_MIN, INT_MAX); }

float ReadStoredFloat(Engine& engine, std::string_view key) {
  Prefs& p = engine.prefs();
  const Held h = Look(p, key);
  if (!h.present) return 0;
  if (h.isFloat && h.notANumber.empty()) return h.f;
  const float v = h.notANumber.empty() ? float(h.i) : 0.f;
  // An int converts exactly unless it is beyond a float's whole numbers.
  if (!h.notANumber.empty() || (long long)v != h.i) Say(engine, key, h, "is no float", Shown(v));
  p.SetFloat(key, v);
  return v;
}

int ReadCoins(Engine& engine, std::string_view key) { return ReadStoredInt(engine, key, 0, kMaxStoredCoins); }

void AddCoins(Engine& engine, std::string_view key, int amount) {
  // Summed as long long so a large amount cannot overflow before the bounds apply: 999999990 plus
  // 40 is stored as 1000000000.
  const long long sum = (long long)ReadCoins(engine, key) + amount;
  const int fixed = int(sum < 0 ? 0 : sum > kMaxStoredCoins ? kMaxStoredCoins : sum);
  engine.prefs().SetInt(key, fixed);
}

namespace {

bool IsStatus(float v) { return v == -1 || (v >= 0 && v < kMaxStatus && v == std::floor(v)); }

// -3 and NaN become -1, 2.7 becomes 2, and anything from 1000000 up becomes 999999, which a float
// still holds exactly.
float StatusOf(float v) {
  if (IsStatus(v)) return v;
  if (std::isnan(v) || v < 0) return -1.f;
  return v >= kMaxStatus ? kMaxStatus - 1 : std::floor(v);
}

// Reads a status; `said` tells whether it needed a line.
float ReadStatus(Engine& engine, std::string_view key, bool& said) {
  Prefs& p = engine.prefs();
  const Held h = Look(p, key);
  said = false;
  if (!h.present) return -1;
  const float v = AsFloat(h);
  const float fixed = StatusOf(v);
  if (fixed == v && h.isFloat) return v;
  if (fixed != v) {
    Say(engine, key, h, "is not a condition", std::to_string(int(fixed)));
    said = true;
  }
  p.SetFloat(key, fixed);
  return fixed;
}

}  // namespace

float ReadStatus(Engine& engine, std::string_view key) {
  bool said;
  return ReadStatus(engine, key, said);
}

Affliction ReadAffliction(Engine& engine, std::string_view statusKey, std::string_view limitKey, int lo, int hi) {
  Prefs& p = engine.prefs();
  bool statusSaid;
  const float status = ReadStatus(engine, statusKey, statusSaid);
  const Held h = Look(p, limitKey);
  const float v = h.present ? AsFloat(h) : 0.f;
  Affliction a{status, v};
  std::string why;
  if (status < 0) {
    // Not running: the limit is not read, whatever it holds, unless it is
    // no number at all.
    if (h.present && !std::isfinite(v)) {
      a.limit = 0;
      why = "is no count";
    }
  } else if (!h.present) {
    // An older or damaged checkpoint that lost the limit: the affliction is
    // taken as not running rather than given a limit nobody drew.
    engine.Warn("stored " + std::string(limitKey) + " is missing for a running affliction: " +
                std::string(statusKey) + " read as not running");
    a = Affliction{-1.f, 0.f};
    p.SetFloat(statusKey, a.status);
    return a;
  } else if (!(v >= float(lo) && v <= float(hi) && v == std::floor(v))) {
    a.limit = std::isnan(v) ? float(hi) : std::clamp(std::floor(v), float(lo), float(hi));
    why = "is no count the affliction draws";
  }
  if (!why.empty()) Say(engine, limitKey, h, why, std::to_string(int(a.limit)));
  if (status >= 0 && a.status >= a.limit) {
    a.status = a.limit - 1;
    // The status's own line has been said already when it was corrected.
    if (why.empty() && !statusSaid)
      engine.Warn("stored " + std::string(statusKey) + " " + Shown(status) + " is past its limit: one scene end left");
    p.SetFloat(statusKey, a.status);
  }
  // Stored back when corrected, or held as an int.
  if (h.present && (h.isFloat ? !(a.limit == h.f || (std::isnan(a.limit) && std::isnan(h.f))) : true))
    p.SetFloat(limitKey, a.limit);
  return a;
}

void ReadSavedState(Engine& engine) {
  namespace k = keys;
  // The settings rows: a value outside its list is its list's first.
  ReadStoredInt(engine, k::kLanguageID, 0, kLanguageCount - 1, 0);
  ReadStoredInt(engine, k::kStartTypeID, 0, 1, 0);
  ReadStoredInt(engine, k::kAdID, 0, 1, 0);
  // A run state the game never writes settles the run it stood for.
  ReadStoredInt(engine, k::kGameStarted, k::kNoRun, k::kPastCheckpoint, k::kPastCheckpoint);
  for (const char* key : {k::kCoins, k::kGetedCoins, k::kGetedCoinsSave}) ReadCoins(engine, key);
  // The warhead's switches are on (1) or off: another number would leave a
  // lever that neither arms nor launches.
  for (const char* key : {k::kAlphaAccess, k::kAlpha, k::kAlphaLaunched}) ReadStoredInt(engine, key, 0, 1, 0);
  for (int c = 0; c < 3; ++c) {
    const std::string name = k::kCharacters[c];
    ReadStoredInt(engine, k::WornHat(name), 0, k::kHatCounts[c] - 1, 0);
    // Owned means exactly 1.
    for (int hat = 0; hat < k::kHatCounts[c]; ++hat) ReadStoredInt(engine, k::OwnedHat(name, hat), 0, 1, 0);
  }
  for (const char* key : {k::kFirstLaunch, k::kIsGameStarted, k::kCode, k::kCodeSaved, k::kShopOpens, k::kGdpr,
                          k::kNpd, k::kRdc, k::kHintsSeen})
    ReadStoredInt(engine, key);
  ReadStoredFloat(engine, k::kMusicVolume);
  ReadStoredCondition(engine);
}

}  // namespace fr
