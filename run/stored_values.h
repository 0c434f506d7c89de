// Stored values read into their valid range. The store may hold anything a
// crash, an old version or a hand edit left there; a count read as it is
// could overflow a sum or take coins away, and a condition that is not a
// whole count never reaches its maximum.
//
// Each key has one reading. A number of the other type (a float under a
// whole-number key, an int under a float key) is read as a number of the
// key's type; text or bytes where a number belongs read as the number they
// start with, if any. What had to be changed says one line naming the key
// and is stored back, so the line comes once and not at every read.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine.h"

namespace fr {

// The largest coin count the game keeps in one value: a wallet and a tally
// at this bound, plus an ending's 40, still add up within an int.
inline constexpr int kMaxStoredCoins = 1000000000;

// An int key read into lo..hi. A value outside reads as `outside`, or as
// the nearest end without one; a float stored under the key reads as its
// whole part when that is in the range. Absent reads 0.
int ReadStoredInt(Engine& engine, std::string_view key, int lo, int hi, std::optional<int> outside = {});
// An int key with no range of its own.
int ReadStoredInt(Engine& engine, std::string_view key);
// A float key with no range of its own (absent reads 0).
float ReadStoredFloat(Engine& engine, std::string_view key);

// A coin count ("coins", "getedCoins", "getedCoinsSave"): 0..kMaxStoredCoins,
// read as ReadStoredInt reads.
int ReadCoins(Engine& engine, std::string_view key);
// Adds to a coin count and stores it, within the same bounds.
void AddCoins(Engine& engine, std::string_view key, int amount);

// A condition status: -1 (none) or a whole count of scene ends 0 or more.
// NaN, another negative value or a fraction is corrected (to -1, or down to
// the whole count). Absent reads -1: a save without the condition has none
// running.
float ReadStatus(Engine& engine, std::string_view key);

// One affliction as the checkpoint stored it: its status (see ReadStatus)
// and the count at which it kills, a whole number of the range `lo`..`hi`
// it is drawn from when it begins. While it runs, a limit outside that range
// (NaN, infinite, a fraction, edited, absent) or a status already past its
// limit could never be met (the run ends when the two are equal) and the
// affliction would never kill: the limit is read into the range (NaN and
// absent as `hi`) and a status past it keeps one scene end. With no
// affliction running the limit means nothing: absent, it stays absent; a
// limit that is no number reads as 0.
struct Affliction {
  float status, limit;
};
Affliction ReadAffliction(Engine& engine, std::string_view statusKey, std::string_view limitKey, int lo, int hi);

// Reads every key the game owns by its reading, so that whatever read it
// next reads it right; run as a level loads, before anything else of it.
// Keys the game does not own are left alone, unread and unsaid.
void ReadSavedState(Engine& engine);

}  // namespace fr
