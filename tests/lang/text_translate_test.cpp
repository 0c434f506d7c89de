// A textTranslate label shows the language current at its creation.
#include "lang/text_translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/language.h"
#include "platform/engine.h"
#include "run/keys.h"

namespace fr {
namespace {

const std::vector<std::string> kPlay = {"Play",  "Играть", "Graj",  "开始", "Spielen",
                                        "Jouer", "Gioca",  "Jugar", "Jogar"};

Text& MakeLabel(Engine& e, const std::string& name, Object* parent = nullptr) {
  Object& o = e.Create(name, parent);
  Text& text = o.Add<Text>();
  text.text = "unset";
  o.Add<textTranslate>().textTranslation = kPlay;
  return text;
}

TEST(TextTranslate, ShowsTheLanguageCurrentAtCreationOnly) {
  Engine e;
  e.prefs().SetInt(keys::kLanguageID, kFrench);
  Object& panel = e.Create("panel");
  panel.SetActive(false);
  Text& shown = MakeLabel(e, "shown");
  Text& later = MakeLabel(e, "later", &panel);
  e.Settle();
  EXPECT_EQ(shown.text, "Jouer");
  EXPECT_EQ(later.text, "unset");  // not created while hidden

  e.prefs().SetInt(keys::kLanguageID, kRussian);
  for (int i = 0; i < 3; ++i) e.StepFrame();
  EXPECT_EQ(shown.text, "Jouer");  // does not follow the change

  panel.SetActive(true);  // created now, in the language of now
  EXPECT_EQ(later.text, "Играть");
}

TEST(TextTranslate, KeepsTheLabelWhenTheLanguageHasNoEntry) {
  Engine e;
  e.prefs().SetInt(keys::kLanguageID, kPortuguese);
  Object& o = e.Create("short");
  Text& text = o.Add<Text>();
  text.text = "kept";
  o.Add<textTranslate>().textTranslation = {"Play", "Играть"};  // content gave two of nine
  e.Settle();
  EXPECT_EQ(text.text, "kept");
}

}  // namespace
}  // namespace fr
