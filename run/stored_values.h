// Stored values read into their valid range. The store may hold anything a
// crash, an old version or a hand edit left there; a count read as it is
// could overflow a sum or take coins away, and a condition that is not a
// whole count never reaches its maximum.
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
// whole part. A corrected value is stored back, so the one log line naming
// the key is said once, not at every read.
int ReadStoredInt(Engine& engine, std::string_view key, int lo, int hi, std::optional<int> outside = {});

// A coin count ("coins", "getedCoins", "getedCoinsSave"): 0..kMaxStoredCoins,
// read as ReadStoredInt reads.
int ReadCoins(Engine& engine, std::string_view key);
// Adds to a coin count and stores it, within the same bounds.
void AddCoins(Engine& engine, std::string_view key, int amount);

// A condition status: -1 (none) or a whole count of scene ends 0 or more.
// NaN, another negative value or a fraction is corrected (to -1, or down to
// the whole count), stored back, with one log line naming the key.
float ReadStatus(Engine& engine, std::string_view key);

// One affliction as the checkpoint stored it: its status (see ReadStatus)
// and the count at which it kills, a whole number of the range `lo`..`hi`
// it is drawn from when it begins. While it runs, a limit outside that range
// (NaN, infinite, a fraction, edited) or a status already past its limit
// could never be met (the run ends when the two are equal) and the
// affliction would never kill: the limit is read into the range (NaN as
// `hi`) and a status past it keeps one scene end. With no affliction running
// the limit means nothing; a limit that is no number reads as 0. What was
// corrected is stored back, with one log line at most.
struct Affliction {
  float status, limit;
};
Affliction ReadAffliction(Engine& engine, std::string_view statusKey, std::string_view limitKey, int lo, int hi);

}  // namespace fr
