// Every preference key of the game, in one place.
#pragma once

namespace fr {
namespace keys {

inline constexpr const char* kLanguageID = "LanguageID";
inline constexpr const char* kFirstLaunch = "FirstLaunch";

}  // namespace keys
}  // namespace fr
