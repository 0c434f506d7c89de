// The desktop backend's own checks: the language table, the web-address
// filter, and sound with or without a device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"

namespace fr {
namespace {

TEST(DesktopHost, LanguageFromIsoCodeAndOverride) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "English"}, {"ru", "Russian"},    {"pl", "Polish"},        {"zh", "Chinese"},
      {"nl", "Dutch"},   {"de", "German"},     {"fr", "French"},        {"it", "Italian"},
      {"es", "Spanish"}, {"pt", "Portuguese"}, {"pt_BR", "Portuguese"}, {"zh-Hans", "Chinese"},
      {"DE", "German"},  {"ja", "Japanese"},   {"xx", "Unknown"},       {"", "Unknown"},
  };
  for (auto [code, name] : cases) EXPECT_EQ(DesktopHost::LanguageName(code), name) << code;

  EXPECT_EQ(DesktopHost("Dutch").Language(), "Dutch");
  EXPECT_EQ(DesktopHost("ru").Language(), "Russian");
}

TEST(DesktopHost, OnlyWebAddressesReachTheBrowser) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"-https://example.org", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(DesktopHost::IsWebAddress(url), ok) << url;

  std::vector<std::string> log;
  DesktopHost host("", [&](const std::string& line) { log.push_back(line); });
  host.OpenURL("file:///etc/passwd");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].find("passwd"), std::string::npos);  // the address is not logged
}

TEST(MixerAudio, PlaysOrStaysSilentWithoutFailing) {
  std::vector<std::string> log;
  MixerAudio audio([&](const std::string& line) { log.push_back(line); });
  const ClipRef beep = RenderSound("beep", SoundRecipe{});
  audio.Play(beep, 0.5f);
  audio.Play(beep, 7.0f);  // too loud: clamped
  audio.Play(nullptr, 1);
  if (audio.open()) {
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(audio.clipsConverted(), 1u);  // converted once, played twice
  } else {
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(audio.silent.played.size(), 2u);
  }
}

// Looking for a sound device says what matters in the game's one line, and
// nothing of what the sound libraries print while they look (a machine
// without a sound card gets a dozen lines of it otherwise). Opened later,
// the device stays closed until asked for.
TEST(MixerAudio, OpeningTheDevicePrintsNothingOfItsOwn) {
  char name[] = "/tmp/fr-stderr-XXXXXX";
  const int file = mkstemp(name);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  std::vector<std::string> log;
  {
    MixerAudio audio([&](const std::string& line) { log.push_back(line); }, /*openNow=*/false);
    EXPECT_FALSE(audio.open());
    EXPECT_TRUE(log.empty());
    audio.OpenDevice();
    audio.OpenDevice();  // once only
    EXPECT_EQ(log.size(), audio.open() ? 0u : 1u);
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(file);
  std::ifstream in(name);
  const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(name);
  EXPECT_EQ(printed, "");
  for (const std::string& line : log) EXPECT_EQ(line.rfind("no sound: ", 0), 0u) << line;
}

}  // namespace
}  // namespace fr
