// Words the player must read stay readable: the warhead's lever labels on
// their plates in every language, the prompt and the HUD over the condition
// tints, and the death panel over whatever the transition showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/headless/headless.h"
#include "content/hud.h"
#include "content/kit.h"
#include "player/player_stats.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "scenes/alpha_controller.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

// The box starts inside out, so the first lit pixel sets all four edges. Edges are inclusive pixel
// positions with y counted downwards. If nothing was drawn, count is 0 and the edges mean nothing,
// so check count before using them.
struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  int count = 0;
};

// Draws only `item` on black, as the game's renderer would, and finds its ink.
Ink InkOf(HeadlessRenderer* renderer, const DrawItem& item, const std::string& name) {
  std::string error;
  if (!renderer) return {};
  DrawList list;
  list.items.push_back(item);
  renderer->Draw(list);
  // Each call with the same name overwrites the same PNG. The picture is read back from disk
  // because the ink is measured on the saved pixels.
  const std::string path = std::string(FR_TEST_TMP) + "/" + name + ".png";
  PixelImage img;
  EXPECT_TRUE(renderer->SavePNG(path, error) && ReadPNG(path, img, error)) << error;
  Ink ink;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = img.At(x, y);
      // A pixel counts as ink once its brightest channel reaches 40, so (0, 40, 0) counts while
      // (39, 39, 39) passes for the black background. Coloured words are measured as well as white
      // ones, and the faintest edge pixels are left out.
      if (std::max({p[0], p[1], p[2]}) < 40) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
    }
  return ink;
}

// Returns the first match, or null. The pointer leads into the list's own items, so the list must
// outlive it and stay unchanged.
const DrawItem* Drawn(const DrawList& list, const Object& o, DrawItem::Kind kind, const std::string& text = "") {
  // The frame's items carry no names: a label by its text, a plate by its box.
  const Vec2 at = o.position().xy();
  for (const DrawItem& d : list.items) {
    if (d.kind != kind) continue;
    // Object positions run from the screen's centre with y up, draw items from the top left corner
    // with y down. An object at (100, 50) therefore matches a box centred at half the width plus
    // 100 and half the height minus 50, give or take one unit. Labels are matched by words alone,
    // wherever they stand.
    if (kind == DrawItem::Kind::Label ? d.text == text
                                      : std::abs(d.x + d.w / 2 - (kDesignWidth / 2.f + at.x)) < 1 &&
                                            std::abs(d.y + d.h / 2 - (kDesignHeight / 2.f - at.y)) < 1)
      return &d;
  }
  return nullptr;
}

// Measures the pixels each word really covers, not the box its label claims: 9 languages, 4 states
// and 2 plates make 72 pictures.
TEST(Readable, TheWarheadLeversWordsStayOnTheirPlatesInEveryLanguageAndState) {
  std::string error;
  auto renderer = HeadlessRenderer::Create(error);
  ASSERT_TRUE(renderer) << error;
  for (int language = 0; language < 9; ++language) {
    test::Game g(3);
    // The language is set before the scene is shown, so the room comes up in it; each language
    // gets a fresh game.
    g.engine->prefs().SetInt(keys::kLanguageID, language);
    g.Frames(2);
    ASSERT_TRUE(ShowScene(*g.engine, "WarheadRoom", error)) << error;
    g.Frames(3);
    Alpha_controller& room = *g.scene()->Get<Alpha_controller>();
    // Locked and open, each lever up and down: every word either lever says.
    for (int state = 0; state < 4; ++state) {
      // The low bit is the access and the high bit the levers' turn: state 2 is locked and turned,
      // state 3 open and turned.
      const int access = state & 1, turned = state >> 1;
      SCOPED_TRACE("language " + std::to_string(language) + " access " + std::to_string(access) + " turned " +
                   std::to_string(turned));
      g.story().alphaAccess = access;
      g.story().alpha = turned;
      g.story().alphaLaunched = turned;
      // The story's flags were written directly, so the room is told to take them up before the
      // draw list is built; no frame runs in between.
      room.UpdateTurns();
      DrawList frame;
      g.engine->BuildDrawList(frame);
      for (const char* plateName : {"ArmPlate", "LaunchPlate"}) {
        Object* plate = g.scene()->Find(plateName);
        ASSERT_TRUE(plate) << plateName;
        const Text& label = *plate->children().front()->Get<Text>();
        ASSERT_FALSE(label.text.empty()) << plateName;
        EXPECT_GE(label.minSize, 16) << "a label never shrinks past reading";
        const DrawItem* word = Drawn(frame, label.gameObject(), DrawItem::Kind::Label, label.text);
        const DrawItem* back = Drawn(frame, *plate, DrawItem::Kind::Rect);
        ASSERT_TRUE(word && back) << plateName;
        const Ink ink = InkOf(renderer.get(), *word, "warhead-label");
        // Without this check a word that drew nothing would pass: an empty Ink has its minimum at
        // 1 << 30 and its maximum at -1, which satisfies all four bounds below.
        ASSERT_GT(ink.count, 20) << label.text;
        EXPECT_GE(ink.minX, back->x) << label.text;
        EXPECT_LE(ink.maxX, back->x + back->w) << label.text;
        EXPECT_GE(ink.minY, back->y) << label.text;
        EXPECT_LE(ink.maxY, back->y + back->h) << label.text;
      }
    }
  }
}

// Where in the frame's drawing order the item of `o` comes (-1: not drawn).
int DrawnAt(const DrawList& list, const Object& o) {
  const Graphic* g = o.Get<Graphic>();
  const Vec2 at = o.position().xy();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& d = list.items[i];
    if (const auto* t = dynamic_cast<const Text*>(g); t && d.kind == DrawItem::Kind::Label && d.text == t->text)
      return int(i);
    // An image has no words to go by, so its art, alpha, width and horizontal centre must agree;
    // height and vertical place are not compared.
    if (const auto* im = dynamic_cast<const Image*>(g); im && !dynamic_cast<const Text*>(g) && d.art == im->art &&
                                                         d.color.a == im->color.a &&
                                                         std::abs(d.w - im->size.x) < 1 && std::abs(d.x + d.w / 2 - (kDesignWidth / 2.f + at.x)) < 1)
      return int(i);
  }
  return -1;
}

TEST(Readable, ThePromptAndTheHudLieOverTheConditionTints) {
  for (const char* name : {"CodeDoor", "Qor096", "Qor049Chase"}) {
    SCOPED_TRACE(name);
    test::Game g(3);
    g.Frames(2);
    std::string error;
    ASSERT_TRUE(ShowScene(*g.engine, name, error)) << error;
    g.Frames(3);
    // Bleeding and ill, both near their end: the tints at their reddest.
    PlayerStats& stats = g.stats();
    stats.SetBlood();
    stats.SetCold();
    // Written after SetBlood and SetCold, so that nothing those calls set can replace the values,
    // and before UpdateStatus and the frame that is examined.
    stats.BloodStatus = stats.MaxBlood - 1;
    stats.ColdStatus = stats.MaxCold - 1;
    stats.UpdateStatus();
    g.Frames(1);
    DrawList frame;
    g.engine->BuildDrawList(frame);
    const int blood = DrawnAt(frame, *stats.BloodImage->gameObject().ref());
    const int cold = DrawnAt(frame, *stats.ColdImage->gameObject().ref());
    // A tint that was not drawn has index -1, and anything drawn would then count as lying over
    // it.
    ASSERT_GE(blood, 0);
    ASSERT_GE(cold, 0);
    Object* prompt = g.scene()->Find(kit::kPromptPath);
    if (!prompt) prompt = g.scene()->Find("MinigameCanvas/Hint");
    ASSERT_TRUE(prompt);
    Object* band = prompt->parent()->Find(std::string(prompt->name == "Hint" ? "HintBand" : "PromptBand"));
    Object* bag = g.engine->Find("UI")->Find(hud::kBag);
    for (Object* over : {prompt, band, bag}) {
      const int at = DrawnAt(frame, *over);
      ASSERT_GE(at, 0) << over->name;
      EXPECT_GT(at, blood) << over->name << " lies under the bleeding's tint";
      EXPECT_GT(at, cold) << over->name << " lies under the illness's tint";
    }
  }
}

TEST(Readable, TheDeathPanelIsOpaqueFromItsFirstFrame) {
  test::Game g(3);
  g.StartGameLevel();
  ASSERT_TRUE(g.NextSceneWithin(400));
  g.gm().EndGame();
  Object& panel = *g.engine->Find("DeathUI");
  // Every frame is checked, the first after EndGame included, and alpha must be exactly 1, so even
  // a short fade-in fails.
  for (int frame = 0; frame < 90; ++frame) {
    g.Frames(1);
    const Image& shade = *panel.Get<Image>();
    ASSERT_EQ(shade.color.a, 1.f) << "frame " << frame << ": the transition's words read through";
    ASSERT_GE(shade.size.x, float(kDesignWidth));
    ASSERT_GE(shade.size.y, float(kDesignHeight));
  }
}

TEST(Readable, TheRevivalOffersWatchSaysSoWhenNoAdIsReady) {
  test::Game g(3);  // an ads network that never fills
  g.StartGameLevel();
  ASSERT_TRUE(g.NextSceneWithin(400));
  g.gm().EndGame();
  g.Frames(70);
  // Switching the offer on by hand keeps the test independent of the roll.
  Object& offer = *g.engine->Find("DeathUI")->Find("RevivalOffer");
  offer.SetActive(true);  // as a won roll past the checkpoint shows it
  g.Frames(1);
  g.TapOn(*offer.Find("Watch"));
  EXPECT_TRUE(offer.Find("NoAd")->activeSelf());
  EXPECT_FALSE(offer.Find("Text")->activeSelf());
  EXPECT_FALSE(g.engine->ads().Showing());
}

}  // namespace
}  // namespace fr
