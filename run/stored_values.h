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

// The count of scene ends at which an affliction kills, read as stored. One
// that is no whole count (NaN, infinite, a fraction, negative) can never be
// met, so that affliction never kills: it is kept so (harmless to the
// player), with one log line naming the key.
float ReadLimit(Engine& engine, std::string_view key);

}  // namespace fr
