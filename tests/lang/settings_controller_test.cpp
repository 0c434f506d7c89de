// The settings screen on a small menu: what a first launch shows, stepping
// the rows within their bounds, the colours, and re-labelling at once.
#include "lang/settings_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "run/keys.h"

namespace fr {
namespace {

// Builds a small settings menu on a real Engine and drives settings_controller through its public
// operations. SettingsMenu gives the engine a DeviceHost that reports a chosen device language,
// wires the controller to named texts and arrow images, and loads the level, so the first launch
// has already run when a test gets the fixture. Tests then step rows and read the result back by
// object name, from the stored prefs, or from the last sound played. No frame is stepped, so the
// labels and colours must be right as soon as a call returns.
class DeviceHost : public Host {
 public:
  explicit DeviceHost(std::string language) : language(std::move(language)) {}
  std::string Language() override { return language; }
  void OpenURL(const std::string&) override {}
  std::string language;
};

// Exact comparison with no tolerance, which suits colours expected to equal the controller's
// constants.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct SettingsMenu {
  std::unique_ptr<Engine> engine;
  Obj screen, consent;

  explicit SettingsMenu(const std::string& device) {
    Services s;
    s.host = std::make_unique<DeviceHost>(device);
    engine = std::make_unique<Engine>(std::move(s));
    // The builder captures this and fills screen and consent, so the fixture must stay where it
    // was constructed for as long as the level can be loaded.
    engine->RegisterLevel("Menu", [this](Engine& e) {
      Object& root = e.Create("Settings");
      auto& sc = root.Add<settings_controller>();
      // The position in this list is the language ID: English is 0, Russian 1, Chinese 3 and
      // Português 8, the upper bound the tests step to.
      sc.languageName = {"English",  "Русский",  "Polski",  "中文",     "Deutsch",
                         "Français", "Italiano", "Español", "Português"};
      auto beep = std::make_shared<SoundClip>();
      beep->name = "beep";
      auto beep2 = std::make_shared<SoundClip>();
      beep2->name = "beep2";
      sc.beep = beep;
      sc.beep2 = beep2;
      // The labels are children of the settings object because the helpers below look them up
      // through screen.
      auto text = [&](const char* name) {
        Object& o = e.Create(name, &root);
        o.Add<Text>();
        return RefOf<Text>(&o);
      };
      auto image = [&](const char* name) {
        Object& o = e.Create(name, &root);
        o.Add<Image>();
        return RefOf<Image>(&o);
      };
      sc.parametrText = text("Value1");
      sc.parametr1Text = text("Value2");
      sc.parametr2Text = text("Value3");
      sc.paramName1Text = text("Name1");
      sc.paramName2Text = text("Name2");
      sc.paramName3Text = text("Name3");
      sc.exitText = text("Exit");
      sc.gameStartText = text("Start");
      sc.left1 = image("L1");
      sc.left2 = image("L2");
      sc.left3 = image("L3");
      sc.right1 = image("R1");
      sc.right2 = image("R2");
      sc.right3 = image("R3");
      sc.option1 = image("O1");
      sc.option2 = image("O2");
      sc.option3 = image("O3");
      Object& c = e.Create("Consent");
      // Hidden from the start, so that finding it active later proves the ads button opened it.
      c.SetActive(false);
      sc.gdprObject = c.ref();
      consent = c.ref();
      screen = root.ref();
    });
    engine->LoadLevelNow("Menu");
  }
  settings_controller& sc() const { return *screen->Get<settings_controller>(); }
  std::string text(const char* name) const { return screen->Find(name)->Get<Text>()->text; }
  Color colour(const char* name) const { return screen->Find(name)->Get<Image>()->color; }
  std::string lastSound() const {
    // The cast is unchecked and holds only while the engine's audio is a RecordingAudio; the
    // fixture sets no audio backend of its own.
    auto& played = static_cast<RecordingAudio&>(engine->audio()).played;
    return played.empty() ? "" : played.back().clip;
  }
};

TEST(Settings, AFirstLaunchWithEnglishShowsEnglishAndThreeGreyedLeftArrows) {
  SettingsMenu m("English");
  Prefs& p = m.engine->prefs();
  EXPECT_EQ(p.GetInt(keys::kFirstLaunch), 1);
  EXPECT_TRUE(p.HasKey(keys::kStartTypeID));
  EXPECT_EQ(m.text("Value1"), "English");
  EXPECT_EQ(m.text("Value2"), "First time");
  EXPECT_EQ(m.text("Value3"), "Ads settings");
  EXPECT_EQ(m.text("Name2"), "Initial Scene");
  EXPECT_EQ(m.text("Start"), "Click to start game");
  EXPECT_EQ(m.text("Exit"), "Press to exit");
  // The three rows start at 0, their lower bound, so no left step is possible while right steps
  // are.
  for (const char* l : {"L1", "L2", "L3"})
    EXPECT_TRUE(Same(m.colour(l), settings_controller::kArrowOff)) << l;
  for (const char* r : {"R1", "R2", "R3"}) EXPECT_TRUE(Same(m.colour(r), settings_controller::kArrowOn)) << r;
}

TEST(Settings, AFirstLaunchWithRussianShowsRussianAndTheLanguageCanStepLeft) {
  SettingsMenu m("Russian");
  EXPECT_EQ(m.engine->prefs().GetInt(keys::kLanguageID), 1);
  EXPECT_EQ(m.engine->logLines().front(), "Russian");
  EXPECT_EQ(m.text("Value1"), "Русский");
  EXPECT_EQ(m.text("Value2"), "Первый раз");
  EXPECT_EQ(m.text("Value3"), "Подробнее");
  EXPECT_EQ(m.text("Start"), "Нажми, чтобы начать игру");
  EXPECT_TRUE(Same(m.colour("L1"), settings_controller::kArrowOn));
  // Only the language row moved to 1; the second row is still at 0 and keeps its left arrow grey.
  EXPECT_TRUE(Same(m.colour("L2"), settings_controller::kArrowOff));
}

TEST(Settings, AStepRefusedAtABoundPlaysBeep2AndChangesNothing) {
  SettingsMenu m("English");
  // Side 0 steps left, which is refused at language 0.
  m.sc().Parametr1(0);
  EXPECT_EQ(m.lastSound(), "beep2");
  EXPECT_EQ(m.sc().languageID, 0);
  // Eight steps take the language from 0 to 8; the last is still accepted, hence "beep", and greys
  // the right arrow.
  for (int i = 0; i < 8; ++i) m.sc().Parametr1(1);
  EXPECT_EQ(m.lastSound(), "beep");
  EXPECT_EQ(m.sc().languageID, 8);
  EXPECT_TRUE(Same(m.colour("R1"), settings_controller::kArrowOff));
  m.sc().Parametr1(5);  // any non-zero side steps right
  EXPECT_EQ(m.lastSound(), "beep2");
  EXPECT_EQ(m.engine->prefs().GetInt(keys::kLanguageID), 8);
  m.sc().Parametr3(1);
  // The first call moves the ads row from 0 to 1 and the second is refused there, so the stored
  // value stays 1.
  m.sc().Parametr3(1);
  EXPECT_EQ(m.lastSound(), "beep2");
  EXPECT_EQ(m.engine->prefs().GetInt(keys::kAdID), 1);
  EXPECT_EQ(m.text("Value3"), "Leia mais");  // both values carry one label
  EXPECT_TRUE(Same(m.colour("O3"), settings_controller::kRowUsed));
  EXPECT_TRUE(Same(m.colour("O1"), settings_controller::kRowOther));
  // Puts the highlight back on the first row, though the third was the last one used.
  m.sc().Sterted_Transperency();
  EXPECT_TRUE(Same(m.colour("O1"), settings_controller::kRowUsed));
  EXPECT_TRUE(Same(m.colour("O3"), settings_controller::kRowOther));
}

TEST(Settings, ALanguageStepRelabelsTheWholeScreenAndBothPromptsAtOnce) {
  SettingsMenu m("English");
  for (int i = 0; i < 3; ++i) m.sc().Parametr1(1);  // Chinese
  EXPECT_EQ(m.text("Value1"), "中文");
  EXPECT_EQ(m.text("Name1"), "语言");
  EXPECT_EQ(m.text("Name2"), "初始场景");
  EXPECT_EQ(m.text("Name3"), "广告");
  EXPECT_EQ(m.text("Value2"), "第一次");
  EXPECT_EQ(m.text("Value3"), "阅读更多");
  EXPECT_EQ(m.text("Start"), "点击开始游戏");
  EXPECT_EQ(m.text("Exit"), "按下退出");
  // The second row's new value is labelled in the language chosen above, not in the one the menu
  // started with.
  m.sc().Parametr2(1);
  EXPECT_EQ(m.text("Value2"), "始终如一");
  EXPECT_EQ(m.engine->prefs().GetInt(keys::kStartTypeID), 1);
}

TEST(Settings, TheAdsButtonOpensTheConsentPanelWhateverTheRowsValue) {
  SettingsMenu m("English");
  m.sc().AdsSettings();
  EXPECT_TRUE(m.consent->activeSelf());
}

}  // namespace
}  // namespace fr
