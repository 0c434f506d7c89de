// The door ending and the gate A endings tell their four lines one at a
// time, in the language current at each step.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lang/door_ending.h"
#include "lang/gate_a_text.h"
#include "lang/language.h"
#include "platform/engine.h"
#include "run/keys.h"

namespace fr {
namespace {

Services Seeded(std::uint64_t seed) {
  Services s;
  s.seed = seed;
  return s;
}

struct Ending {
  // The language is stored before any text component exists, since the first line is told as soon
  // as the scene settles. The Inventory object is there for the door ending to remove.
  explicit Ending(std::uint64_t seed, int language) : e(Seeded(seed)) {
    e.prefs().SetInt(keys::kLanguageID, language);
    e.Create("Inventory");
  }
  // The cast holds because Seeded sets only the seed and leaves the audio service at its default,
  // which records.
  int typed() { return int(static_cast<RecordingAudio&>(e.audio()).played.size()); }
  Engine e;
};

std::shared_ptr<SoundClip> Typewriter() {
  auto c = std::make_shared<SoundClip>();
  c->name = "typewriter";
  return c;
}

// Plain pointers into the engine's objects, valid only while that engine lives.
struct DoorScene {
  DoorEd_controller* outside;
  Doors_textcontroller* story;
  Object* winter;
  Object* desert;
};

// Everything is wired before Settle, because settling starts the components and the story tells
// its first line then. The Text and the AudioSource sit on the same object as the story.
DoorScene MakeDoor(Engine& e) {
  Object& root = e.Create("DoorEnding");
  Object& winter = e.Create("Winter", &root);
  Object& desert = e.Create("Desert", &root);
  auto& outside = root.Add<DoorEd_controller>();
  outside.winter = winter.ref();
  outside.send = desert.ref();
  auto& story = root.Add<Doors_textcontroller>();
  story.dEd_controller = outside.ref(&outside);
  // The array's length matters here: it bounds how far the story goes, as the test with a short
  // array shows.
  story.text1Ru = {"", "", "", ""};
  story.writte_machine = Typewriter();
  story.textToChange = RefOf<Text>(&root.Add<Text>().gameObject());
  root.Add<AudioSource>();
  e.Settle();
  return {&outside, &story, &winter, &desert};
}

TEST(DoorEnding, SnowOrDesertWithEqualChanceTheirLinesAndNoInventory) {
  std::map<int, int> seen;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Ending end(seed, kEnglish);
    DoorScene door = MakeDoor(end.e);
    const int type = door.outside->doorEdType;
    ++seen[type];
    EXPECT_EQ(door.winter->activeSelf(), type == 0);
    EXPECT_EQ(door.desert->activeSelf(), type == 1);
    EXPECT_FALSE(end.e.Find("Inventory"));
  }
  ASSERT_EQ(seen.size(), 2u);
  // Over 400 fair draws the share of snow has a standard deviation of 0.025, so 0.08 allows about
  // three of them: 168 to 232 scenes out of 400.
  EXPECT_NEAR(seen[0] / 400.0, 0.5, 0.08);
}

TEST(DoorEnding, TellsFourLinesOfItsOutsideThenStopsInTwoLanguages) {
  struct Case {
    int language, outside;
    const char* lines[4];
  };
  const Case cases[] = {
      {kEnglish,
       0,
       {"You got out of the complex!", "You looked around.", "There's only snow all around",
        "The chance of survival, incredibly small."}},
      {kEnglish,
       1,
       {"You got out of the complex!", "You breathe in the hot air and look around", "It's all desert",
        "Where are you?"}},
      {kSpanish,
       0,
       {"¡Saliste del recinto!", "Pero fueron recibidos por guardias", "Sólo hay nieve alrededor",
        "La posibilidad de sobrevivir, increíblemente pequeña."}},
      {kRussian,
       1,
       {"Ты выбрался из комплекса!", "Ты вдыхаешь горячий воздх и оглядваешься", "Вокруг сплошная пустыня",
        "Где же ты?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " outside " << c.outside);
    Ending end(1, c.language);
    DoorScene door = MakeDoor(end.e);
    door.outside->doorEdType = c.outside;  // read anew at every line
    // This line was told inside MakeDoor, before the outside was overwritten, so lines[0] has to
    // fit the outside that seed 1 draws as well.
    EXPECT_EQ(door.story->textToChange->text, c.lines[0]);
    EXPECT_EQ(end.typed(), 0);  // the first line comes without a sound
    for (int i = 1; i < 4; ++i) {
      ASSERT_TRUE(door.story->gameObject().SendMessage("NextText"));
      EXPECT_EQ(door.story->textToChange->text, c.lines[i]);
      EXPECT_EQ(end.typed(), i);
    }
    // There is no fifth line: one more call leaves the line number at 3 and plays nothing.
    door.story->NextText();
    EXPECT_EQ(door.story->line(), 3);
    EXPECT_EQ(end.typed(), 3);
  }
  // 9 languages times 2 outsides times 4 lines.
  EXPECT_EQ(Doors_textcontroller().TranslaitedText.size(), 72u);
}

TEST(DoorEnding, AShortContentArrayStopsEarlier) {
  Ending end(1, kEnglish);
  DoorScene door = MakeDoor(end.e);
  // Swapped in after the first line was told. With two entries the line number stops at 2; with
  // four it stops at 3.
  door.story->text1Ru = {"", ""};
  for (int i = 0; i < 5; ++i) door.story->NextText();
  EXPECT_EQ(door.story->line(), 2);
}

TEST(GateAEnding, EachEndingsLastLineInTwoLanguagesAndNothingPastLine3) {
  struct Case {
    int language, ending;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {kEnglish, 0, "You came to the surface!", "Perhaps you will survive."},
      {kEnglish, 1, "You came to the surface!", "You'll probably survive."},
      {kEnglish, 2, "You came to the surface!", "You've turned to ash."},
      {kChinese, 2, "你已经来到了表面!", "你已经变成了灰烬。"},
      {kFrench, 2, "Tu es arrivé à la surface !", "Tu t'es transformé en cendres."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " ending " << c.ending);
    Ending end(1, c.language);
    Object& root = end.e.Create("GateA");
    root.Add<AudioSource>();
    auto& story = root.Add<GateAtext_changer>();
    // The ending is chosen before Settle, because the first line is told during it.
    story.currentEnding = c.ending;
    story.textRu = {"", "", "", ""};
    story.writte_machine = Typewriter();
    story.textToChange = RefOf<Text>(&root.Add<Text>().gameObject());
    end.e.Settle();
    EXPECT_EQ(story.textToChange->text, c.first);
    EXPECT_EQ(end.typed(), 1);  // the first line types too
    // Six calls for three remaining lines: the last three change nothing, so the sound count stays
    // at 4.
    for (int i = 0; i < 6; ++i) root.SendMessage("NextText");
    EXPECT_EQ(story.textToChange->text, c.last);
    EXPECT_EQ(end.typed(), 4);
  }
  GateAtext_changer table;
  // 9 languages times 3 endings times 4 lines; the table is filled on construction, with no scene
  // around it.
  EXPECT_EQ(table.TranslaitedText.size(), 108u);
  // Endings 1 and 2 share their second line in every language.
  for (int id = 0; id < kLanguageCount; ++id)
    EXPECT_EQ(*table.TranslaitedText.Get(id, 1, 1), *table.TranslaitedText.Get(id, 2, 1)) << id;
}

}  // namespace
}  // namespace fr
