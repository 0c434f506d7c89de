#include "lang/language.h"

#include "run/keys.h"

namespace fr {

namespace {

struct SystemLanguage {
  std::string_view name;     // as the device reports it
  std::string_view logWord;  // the debug line written when it matches
};

// In id order. Dutch selects the German texts (id 4), as it always has; a
// German device does too (below), rather than falling to English with the
// languages the game does not speak.
constexpr std::array<SystemLanguage, kLanguageCount> kSystemLanguages{{
    {"English", "Engilsh"},
    {"Russian", "Russian"},
    {"Polish", "Polish"},
    {"Chinese", "Chinese"},
    {"Dutch", "Dutch"},
    {"French", "French"},
    {"Italian", "Italian"},
    {"Spanish", "Spanish"},
    {"Portuguese", "Portuguese"},
}};

}  // namespace

int CurrentLanguage(Prefs& prefs) { return prefs.GetInt(keys::kLanguageID); }

void DetectFirstLaunchLanguage(Engine& engine) {
  Prefs& prefs = engine.prefs();
  if (prefs.GetInt(keys::kFirstLaunch) != 0) return;

  const std::string system = engine.host().Language();
  int id = kEnglish;
  std::string_view word = "Other";
  for (int i = 0; i < kLanguageCount; ++i) {
    if (system == kSystemLanguages[static_cast<std::size_t>(i)].name) {
      id = i;
      word = kSystemLanguages[static_cast<std::size_t>(i)].logWord;
      break;
    }
  }
  // The game has German texts: a German device reads them.
  if (system == "German") {
    id = kGerman;
    word = "German";
  }
  engine.Log(std::string(word));
  // Both at once: killed in between, the language would never be detected.
  prefs.Together([&] {
    prefs.SetInt(keys::kFirstLaunch, 1);
    prefs.SetInt(keys::kLanguageID, id);
  });
}

std::optional<std::string> ChooseText(int languageId, const TextSet& texts) {
  if (!IsLanguageId(languageId)) return std::nullopt;
  return std::string(texts[languageId]);
}

std::optional<std::string> ChooseText(Prefs& prefs, const TextSet& texts) {
  return ChooseText(CurrentLanguage(prefs), texts);
}

void SetText(Prefs& prefs, Text* label, const TextSet& texts) {
  if (!label) return;
  if (auto text = ChooseText(prefs, texts)) label->text = std::move(*text);
}

std::optional<std::string> ChooseEntry(const PerLanguage& entries, int languageId) {
  if (!IsLanguageId(languageId) || static_cast<std::size_t>(languageId) >= entries.size())
    return std::nullopt;
  return entries[static_cast<std::size_t>(languageId)];
}

}  // namespace fr
