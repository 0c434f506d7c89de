// The game level tells the player on screen when progress cannot be saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/hud.h"
#include "lang/language.h"
#include "run/keys.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

// A store whose saving can be made to fail, as a full disk would.
class FailingPrefs : public MemoryPrefs {
 public:
  Status status() const override { return {saving, saving ? "" : "database or disk is full"}; }
  bool saving = true;
};

TEST(CannotSaveNotice, ShowsInThePlayersLanguageWhileSavingFails) {
  struct Case {
    int language;
    const char* text;
  };
  for (const Case& c : {Case{kEnglish, "Progress cannot be saved"}, Case{kChinese, "无法保存进度"}}) {
    SCOPED_TRACE(c.text);
    auto prefs = std::make_unique<FailingPrefs>();
    FailingPrefs& store = *prefs;
    store.SetInt(keys::kFirstLaunch, 1);  // a save the game has run on
    store.SetInt(keys::kLanguageID, c.language);
    test::Game g(3, std::move(prefs));
    Object* notice = g.engine->Find("CannotSave")->Find("Notice");
    ASSERT_NE(notice, nullptr);
    g.Frames(30);
    EXPECT_FALSE(notice->activeInHierarchy()) << "shown while saving works";

    store.saving = false;
    g.Frames(1);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->Find("Text")->Get<Text>()->text, c.text);
    // It covers none of what the player acts on: the slots and the bag.
    const Vec2 at = notice->position().xy();
    const Vec2 bag = g.engine->Find(hud::kBag)->position().xy();
    EXPECT_GT(at.x - 190, hud::SlotAt(5).x + 55);
    EXPECT_LT(at.x + 190, bag.x - 55);
    g.Frames(120);
    EXPECT_TRUE(notice->activeInHierarchy()) << "stays while saving fails";

    store.saving = true;
    g.Frames(1);
    EXPECT_FALSE(notice->activeInHierarchy());
  }
}

}  // namespace
}  // namespace fr
