// qor-079's door and its terminal dialogue, on show in the director's level.
#include <gtest/gtest.h>

#include "items/interact.h"
#include "scenes/terminal_079.h"
#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::Clip;
using test::OnShow;

// Builds a door scene and a terminal scene in code, runs them in the director's level and checks
// tick by tick what the player reads, when the scene ends and what follows. The door tests set the
// story step first, and the step decides the label, the message and whether the terminal comes
// next. A used door is imitated by switching on its marker object. The terminal tests only let
// time pass, since the dialogue advances by itself every 200 ticks.
TemplateRef TerminalDoor(const TemplateRef& terminal) {
  return MakeTemplate("door079", [terminal](Object& root) {
    Engine& e = root.engine();
    root.Add<GetManager>();
    auto& door = root.Add<enter079>();
    door.NextScene = terminal;
    door.textUI = RefOf<Text>(&e.Create("Message", &root).Add<Text>().gameObject());
    Object& target = e.Create("Door", &root);
    door.textInteract = RefOf<Text>(&target.Add<Text>().gameObject());
    // Stands for the label as authored; the case with language 9 expects to find it unchanged.
    door.textInteract->text = "content";
    auto& interact = target.Add<Interact>();
    door.interact = interact.ref(&interact);
    Object& used = e.Create("Used", &root);
    // Becoming active is the signal that the door was used, so the marker has to start hidden.
    used.SetActive(false);
    door.Interacted = used.ref();
  });
}

TEST(TerminalDoor, ByStoryStepOpensToTheTerminalOrShutsAndMovesTheStoryOn) {
  struct Case {
    int step;
    int language;
    const char* label;
    bool anyItem;
    const char* message;
    bool terminal;
  };
  const Case cases[] = {
      {0, 0, "Not working", true, "", true},
      {1, 0, "Level 3", false, "Something is closing the door", false},
      {1, 4, "Stufe 3", false, "Etwas schließt die Tür", false},
      {2, 0, "Level 3", false, "", true},
      {0, 9, "content", true, "", true},  // an unknown language keeps the label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " language " << c.language);
    test::Director d;
    d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    d.engine->prefs().SetInt(keys::kLanguageID, c.language);
    d.Load();
    d.story().Story1Status = c.step;
    d.gm().StartSceneNS(TerminalDoor(test::Named("terminal")));
    d.Ticks(252);
    auto& door = *d.gm().CurrentSceneObject->Get<enter079>();
    EXPECT_EQ(door.textInteract->text, c.label);
    EXPECT_EQ(door.interact->NoItem, c.anyItem);
    d.Ticks(10);
    door.Interacted->SetActive(true);  // the door's target took an item
    // The message must be up within these 200 ticks, while the scene itself stays until the next
    // one.
    d.Ticks(200);
    EXPECT_EQ(door.textUI->text, c.message);
    EXPECT_EQ(d.scene(), "door079");
    d.Ticks(1);  // the 201st tick acts
    EXPECT_EQ(d.story().Story1Status, c.step + 1);
    EXPECT_EQ(d.scene(), "");
    d.Ticks(252);
    EXPECT_EQ(d.scene() == "terminal", c.terminal) << d.scene();
    EXPECT_EQ(d.story().Story1Status, c.step + 1);
  }
}

// The marker stays hidden here, so the wait runs out on tick 501. The story step stays 2, where a
// used door would have made it 3.
TEST(TerminalDoor, APlayerWhoNeverUsesItIsLetPastAfter500Ticks) {
  OnShow s(TerminalDoor(test::Named("terminal")));
  s.story().Story1Status = 2;
  s.Ticks(500);
  EXPECT_FALSE(s.ended());
  s.Ticks(1);
  EXPECT_TRUE(s.ended());
  EXPECT_EQ(s.story().Story1Status, 2);
}

TemplateRef Terminal(int status) {
  return MakeTemplate("terminal", [status](Object& root) {
    root.Add<AudioSource>();
    auto& bridge = root.Add<GetManager>();
    auto& talk = root.Add<dialog079>();
    talk.GetManager = bridge.ref(&bridge);
    talk.Status = status;
    talk.NoiseFX = Clip("noise");
    talk.DialogUI = RefOf<Text>(&root.engine().Create("Dialog", &root).Add<Text>().gameObject());
  });
}

// Each pass is 199 quiet ticks plus the one that changes the line, so pass 0 ends at tick 200 and
// pass 3 at 800. The fifth change, at 1000, has no line left but still plays the noise, hence five
// sounds for four lines.
TEST(Terminal, FourLinesAt200400600800AndTheEndAt1000InTwoLanguages) {
  struct Case {
    int language;
    const char* lines[4];
  };
  const Case cases[] = {
      {0,
       {"Human, I need yout help!", "And you need mine", "Enable remote doore controll",
        "Then I open Gates"}},
      {8,
       {"Humano, preciso da tua ajuda!", "E você precisa do meu", "Ligar o controlo remoto da porta",
        "Depois abro Gates"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    OnShow s(Terminal(1), 1, c.language);
    auto& talk = s.Get<dialog079>();
    for (int i = 0; i < 4; ++i) {
      s.Ticks(199);
      EXPECT_EQ(s.Played("noise"), i);
      s.Ticks(1);
      EXPECT_EQ(talk.DialogUI->text, c.lines[i]);
      EXPECT_EQ(s.Played("noise"), i + 1);
    }
    s.Ticks(199);
    EXPECT_FALSE(s.ended());
    s.Ticks(1);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.Played("noise"), 5);
  }
}

TEST(Terminal, AStatusOutsideTheLinesEndsAtTheFirstChange) {
  OnShow s(Terminal(7));
  s.Ticks(199);
  EXPECT_FALSE(s.ended());
  s.Ticks(1);
  EXPECT_TRUE(s.ended());
}

}  // namespace
}  // namespace fr
