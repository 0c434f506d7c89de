// Stored values read into their valid range. The store may hold anything a
// crash, an old version or a hand edit left there; a count read as it is
// could overflow a sum or take coins away, and a condition that is not a
// whole count never reaches its maximum.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace fr {

// The largest coin count the game keeps in one value: a wallet and a tally
// at this bound, plus an ending's 40, still add up within an int.
inline constexpr int kMaxStoredCoins = 1000000000;

// A coin count ("coins", "getedCoins", "getedCoinsSave"): 0..kMaxStoredCoins.
// A value outside is corrected, with one log line naming the key.
int ReadCoins(Engine& engine, std::string_view key);
// Adds to a coin count and stores it, within the same bounds.
void AddCoins(Engine& engine, std::string_view key, int amount);

// A condition status: -1 (none) or a whole count of scene ends 0 or more.
// NaN, another negative value or a fraction is corrected (to -1, or down to
// the whole count), with one log line naming the key.
float ReadStatus(Engine& engine, std::string_view key);

}  // namespace fr
