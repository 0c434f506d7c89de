// Language detection at the first launch and the nine-way text choice.
#include "lang/language.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "run/keys.h"

namespace fr {
namespace {

// A device whose system language the test sets.
class DeviceHost : public Host {
 public:
  explicit DeviceHost(std::string language) : language(std::move(language)) {}
  std::string Language() override { return language; }
  void OpenURL(const std::string&) override {}
  // Public so that a test can change the device's language after the engine has taken the host
  // over.
  std::string language;
};

Services OnDevice(std::unique_ptr<Host> host) {
  Services s;
  s.host = std::move(host);
  return s;
}

// Copies the whole log, so a comparison with one expected line also fails on any extra line.
std::vector<std::string> Lines(const Engine& e) { return {e.logLines().begin(), e.logLines().end()}; }

TEST(FirstLaunch, PicksTheLanguageFromTheDevice) {
  struct Case {
    const char* device;
    int id;
    const char* logged;
  };
  // A language with no texts of its own, such as Japanese, and an empty name both fall back to
  // English and are logged as Other.
  const Case cases[] = {
      {"English", kEnglish, "Engilsh"}, {"Russian", kRussian, "Russian"},
      {"Polish", kPolish, "Polish"},    {"Chinese", kChinese, "Chinese"},
      {"Dutch", kGerman, "Dutch"},  // a Dutch device reads the German texts
      {"French", kFrench, "French"},    {"Italian", kItalian, "Italian"},
      {"Spanish", kSpanish, "Spanish"}, {"Portuguese", kPortuguese, "Portuguese"},
      {"German", kGerman, "German"},    {"Japanese", kEnglish, "Other"},
      {"", kEnglish, "Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // A new engine per case, because the first launch flag of the previous one would stop the
    // detection.
    Engine e(OnDevice(std::make_unique<DeviceHost>(c.device)));
    DetectFirstLaunchLanguage(e);
    EXPECT_EQ(e.prefs().GetInt(keys::kLanguageID), c.id);
    EXPECT_EQ(CurrentLanguage(e.prefs()), c.id);
    EXPECT_EQ(e.prefs().GetInt(keys::kFirstLaunch), 1);
    EXPECT_EQ(Lines(e), std::vector<std::string>{c.logged});
  }
}

TEST(FirstLaunch, RunsOnceInTheLifeOfTheInstallation) {
  auto host = std::make_unique<DeviceHost>("Dutch");
  // The raw pointer is taken before the move; afterwards the engine owns the host, and the pointer
  // holds as long as the engine does.
  DeviceHost* device = host.get();
  Engine e(OnDevice(std::move(host)));
  DetectFirstLaunchLanguage(e);
  ASSERT_EQ(CurrentLanguage(e.prefs()), kGerman);

  // The player picks Polish on the settings screen, then the device changes.
  e.prefs().SetInt(keys::kLanguageID, kPolish);
  device->language = "French";
  // The first launch flag is set by now, so this call must neither overwrite Polish nor log
  // French.
  DetectFirstLaunchLanguage(e);
  EXPECT_EQ(CurrentLanguage(e.prefs()), kPolish);
  EXPECT_EQ(e.prefs().GetInt(keys::kFirstLaunch), 1);
  EXPECT_EQ(Lines(e), std::vector<std::string>{"Dutch"});
}

TEST(NineWayChoice, SetsTheCurrentLanguagesTextAndKeepsTheLabelOutsideTheRange) {
  // The texts stand in the order of the language ids 0 to 8, which is what firstTime[id] relies
  // on.
  const TextSet firstTime{"First time",    "Первый раз",  "Po raz pierwszy", "第一次",      "Das erste Mal",
                          "Première fois", "Prima volta", "Primera vez",     "Primeira vez"};
  Engine e;
  Text label;

  // Nothing stored yet: English.
  SetText(e.prefs(), &label, firstTime);
  EXPECT_EQ(label.text, "First time");

  for (int id = 0; id < kLanguageCount; ++id) {
    SCOPED_TRACE(id);
    e.prefs().SetInt(keys::kLanguageID, id);
    SetText(e.prefs(), &label, firstTime);
    EXPECT_EQ(label.text, firstTime[id]);
    EXPECT_EQ(ChooseText(e.prefs(), firstTime), std::string(firstTime[id]));
  }
  EXPECT_EQ(label.text, "Primeira vez");

  // The nearest ids on either side of the valid 0 to 8; ChooseText gives nullopt there and SetText
  // leaves the label untouched.
  for (int id : {-1, kLanguageCount}) {
    SCOPED_TRACE(id);
    label.text = "before";
    e.prefs().SetInt(keys::kLanguageID, id);
    SetText(e.prefs(), &label, firstTime);
    EXPECT_EQ(label.text, "before");
    EXPECT_EQ(ChooseText(e.prefs(), firstTime), std::nullopt);
  }
}

}  // namespace
}  // namespace fr
