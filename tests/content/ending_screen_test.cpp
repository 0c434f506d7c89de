// The ending screen after each way out: its heading fits what the narrative
// told, in every language, and the reward line is there under it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/endings.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

// Plays the ending scene `name` to its ending screen.
Object& EndingScreenAfter(test::Game& g, const std::string& name) {
  std::string error;
  EXPECT_TRUE(ShowScene(*g.engine, name, error)) << error;
  for (int i = 0; i < 60 * 20 && !GameManager::isEnding; ++i) g.Frames(1);
  EXPECT_TRUE(GameManager::isEnding) << name;
  g.Frames(60);
  return *g.engine->Find(endings::kEndingUI);
}

TEST(EndingScreen, ItsHeadingFitsTheEndingInEveryLanguageAndTheRewardLineStays) {
  struct Case {
    const char* scene;
    const char* english;
  };
  const Case cases[] = {{"DoorEnding", "YOU ESCAPED"},
                        {"GateAEnding0", "CAUGHT BY THE GUARDS"},  // "But you were met by guards"
                        {"GateAEnding1", "YOU ESCAPED"},
                        {"GateAEnding2", "YOU DID NOT SURVIVE"}};  // "You've turned to ash."
  for (int language = 0; language < 9; ++language) {
    std::set<std::string> headings;
    std::string rewardLine;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " in language " + std::to_string(language));
      test::Game g(3);
      g.engine->prefs().SetInt(keys::kLanguageID, language);
      g.Frames(2);
      Object& screen = EndingScreenAfter(g, c.scene);
      const std::string heading = screen.Find("Title")->Get<Text>()->text;
      if (language == 0) {
        EXPECT_EQ(heading, c.english);
      }
      EXPECT_FALSE(heading.empty());
      headings.insert(heading);
      const std::string line = screen.Find("RewardLabel")->Get<Text>()->text;
      EXPECT_FALSE(line.empty());
      if (rewardLine.empty()) rewardLine = line;
      EXPECT_EQ(line, rewardLine) << "every ending pays the same way";
      EXPECT_EQ(screen.Find("Reward")->Get<Text>()->text, "40");
    }
    // An escape, a capture and a death read three ways in every language.
    EXPECT_EQ(headings.size(), 3u) << "language " << language;
  }
}

}  // namespace
}  // namespace fr
