// facility-run in a web page: the menu in the page's canvas, the save in the
// browser's storage. `?bot=1&seed=N` first lets the bot play one whole run
// on the page's save and prints it as `facility-run --bot 1 --seed N` does.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bot/bot.h"
#include "content/levels.h"
#include "lang/language.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/desktop/desktop.h"
#include "platform/engine.h"
#include "platform/web/web.h"

namespace {

// Lines of the game go to the console as plain messages: a web page's
// console reads its standard error as warnings.
void Log(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void BotRun(std::uint64_t seed) {
  fr::bot::RunHooks hooks;
  hooks.store = [] { return fr::web::OpenBrowserStore(Log); };
  std::vector<fr::bot::RunReport> runs{fr::bot::PlayRun(seed, hooks, "English")};
  std::fputs(fr::bot::FormatRun(0, runs[0]).c_str(), stdout);
  std::fputs(fr::bot::FormatSummary(runs).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main() {
  const fr::web::PageParams params = fr::web::ReadPageParams();
  for (const std::string& p : params.problems) fr::web::Notice(p);
  if (params.bot) BotRun(params.seed);

  fr::DesktopOptions d;
  d.font = fr::web::PageFont();
  d.soundOnFirstPress = true;
  d.pacedByHost = true;
  std::string error;
  std::unique_ptr<fr::DesktopWindow> window = fr::DesktopWindow::Open(d, error);
  if (!window) {
    fr::web::Fail(error);
    return 1;
  }

  fr::Services services;
  services.seed =
      params.seeded ? params.seed : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  services.host = fr::MakeDesktopHost(fr::web::BrowserLanguage(), Log);
  services.audio = fr::MakeMixerAudio(Log, /*openNow=*/false);
  services.logSink = Log;
  services.prefs = fr::web::OpenBrowserStore(Log);
  services.physics = fr::MakeBox2DPhysics();
  services.ads = std::make_unique<fr::AdsSdk>();
  auto engine = std::make_unique<fr::Engine>(std::move(services));
  fr::RegisterLevels(*engine);
  if (!engine->LoadLevelNow(engine->HasLevel("Menu") ? "Menu" : "SampleScene")) {
    fr::web::Fail("the game's first level could not be loaded");
    return 1;
  }
  fr::Engine* e = engine.get();
  fr::web::PlayInPage(std::move(engine), std::move(window), [e] { return fr::CurrentLanguage(e->prefs()); });
  return 0;
}
