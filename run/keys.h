// Every preference key of the game, in one place. Nothing else spells a key.
#pragma once

#include <string>

namespace fr {
namespace keys {

// Integers.
inline constexpr const char* kLanguageID = "LanguageID";
inline constexpr const char* kFirstLaunch = "FirstLaunch";
inline constexpr const char* kStartTypeID = "StartTypeID";
inline constexpr const char* kAdID = "AdID";
inline constexpr const char* kIsGameStarted = "IsGameStarted";
inline constexpr const char* kGameStarted = "gameStarted";
inline constexpr const char* kCode = "code";
inline constexpr const char* kCodeSaved = "codeSaved";
inline constexpr const char* kGetedCoins = "getedCoins";
inline constexpr const char* kGetedCoinsSave = "getedCoinsSave";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kShopOpens = "shopOpens";
inline constexpr const char* kGdpr = "gdpr";
inline constexpr const char* kNpd = "npd";
inline constexpr const char* kRdc = "rdc";
inline constexpr const char* kAlphaAccess = "alphaAccess";
inline constexpr const char* kAlpha = "alpha";
inline constexpr const char* kAlphaLaunched = "alphaLaunched";
// The first-run hints already shown, one bit per hint (run/first_hints.h).
inline constexpr const char* kHintsSeen = "hintsSeen";

// Floats: the music and ambience volume, 0..1 (absent: the default).
inline constexpr const char* kMusicVolume = "musicVolume";

// Floats: the player's condition at the checkpoint.
inline constexpr const char* kBloodStatus = "BloodStatus";
inline constexpr const char* kColdStatus = "ColdStatus";
inline constexpr const char* kNuclearStatus = "NuclearStatus";
inline constexpr const char* kMaxBlood = "MaxBlood";
inline constexpr const char* kMaxCold = "MaxCold";
inline constexpr const char* kMaxNuclear = "MaxNuclear";

// "gameStarted" values: the checkpoint state of the current run.
inline constexpr int kNoRun = 0;
inline constexpr int kAtCheckpoint = 1;
inline constexpr int kPastCheckpoint = 2;

// The three figures that wear hats.
inline constexpr const char* kCharacters[3] = {"classD", "qor173", "qor096"};
// How many hats each of them has, hat 0 (none) included.
inline constexpr int kHatCounts[3] = {3, 3, 2};

// The hat a character wears: the character's name itself.
inline std::string WornHat(const std::string& character) { return character; }
// Whether hat n of a character is owned: the name followed by n in decimal
// ("qor1731" for hat 1 of qor173).
inline std::string OwnedHat(const std::string& character, int hat) { return character + std::to_string(hat); }

}  // namespace keys
}  // namespace fr
