// The nine languages of the game's texts, the stored current language, the
// choice of a language at the very first launch, and the ways a label gets
// its text in the current language.
//
// Every operation that sets a language-dependent text reads the current
// language from the preferences at that moment; nothing caches it, so a
// change shows the next time a text is set.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/prefs.h"

namespace fr {

// Language ids. The order is binding: every list of nine texts stands in it.
inline constexpr int kEnglish = 0;
inline constexpr int kRussian = 1;
inline constexpr int kPolish = 2;
inline constexpr int kChinese = 3;
inline constexpr int kGerman = 4;
inline constexpr int kFrench = 5;
inline constexpr int kItalian = 6;
inline constexpr int kSpanish = 7;
inline constexpr int kPortuguese = 8;
inline constexpr int kLanguageCount = 9;

inline constexpr bool IsLanguageId(int id) { return id >= 0 && id < kLanguageCount; }

// The stored current language; 0 (English) until something stores one.
int CurrentLanguage(Prefs& prefs);

// Runs once in the life of an installation: picks the language from the
// device's system language, logs the word it matched and stores the id.
// Later calls change nothing, whatever the device says by then.
void DetectFirstLaunchLanguage(Engine& engine);

// The same detection at the start of a level that may be the first one an
// installation plays (a game started straight into the game level): put on
// the level's first object, it runs before any label of the level takes its
// text.
class FirstLaunchLanguage : public Behaviour {
 public:
  void Awake() override { DetectFirstLaunchLanguage(engine()); }
};

// One text in the nine languages, in id order. Exactly nine must be given,
// so a text set with a language missing does not compile.
class TextSet {
 public:
  template <class... S>
  requires(sizeof...(S) == kLanguageCount && (std::convertible_to<S, std::string_view> && ...))
      TextSet(S&&... texts)  // NOLINT: implicit, so callers write the nine literals in braces
      : texts_{std::string_view(std::forward<S>(texts))...} {}

  std::string_view operator[](int id) const { return texts_[static_cast<std::size_t>(id)]; }

 private:
  std::array<std::string_view, kLanguageCount> texts_;
};

// The text of the set for `languageId`; nothing for an id outside 0..8.
std::optional<std::string> ChooseText(int languageId, const TextSet& texts);
// The same for the current language.
std::optional<std::string> ChooseText(Prefs& prefs, const TextSet& texts);
// Sets the label to the text of the current language. For an id outside
// 0..8 (or no label) the label keeps what it showed; the caller's other
// steps go on regardless.
void SetText(Prefs& prefs, Text* label, const TextSet& texts);

// A per-language array: nine strings from content, indexed by language id.
using PerLanguage = std::vector<std::string>;

// The entry for `languageId`; nothing when the id has no entry (an id out
// of range, or content that gave fewer than nine).
std::optional<std::string> ChooseEntry(const PerLanguage& entries, int languageId);

}  // namespace fr
