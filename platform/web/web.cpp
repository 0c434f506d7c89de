#include "platform/web/web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/sqlite/sqlite_prefs.h"

// ---- the page's side (index.html sets up Module.frPage)

// A string made by the page, handed over in memory the caller frees.
EM_JS(char*, fr_web_string, (int which), {
  var s = "";
  try {
    if (which == 0) s = String(window.location.search || "");
    if (which == 1) s = String((navigator.languages && navigator.languages[0]) || navigator.language || "");
    if (which == 2) s = String(Module.frStorage ? Module.frStorage.refused : "no storage was set up");
    if (which == 3) s = String(Module.frStorage ? Module.frStorage.problem : "");
  } catch (e) {
    s = which >= 2 ? String(e) : "";
  }
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

EM_JS(int, fr_web_syncs_done, (), { return Module.frStorage ? Module.frStorage.done : 0; });
EM_JS(void, fr_web_sync, (), { if (Module.frSync) Module.frSync(); });
EM_JS(void, fr_web_page_call, (int what, const char* text), {
  var page = Module.frPage;
  if (!page) return;
  var s = text ? UTF8ToString(text) : "";
  if (what == 0) page.ready();
  if (what == 1) page.notice(s);
  if (what == 2) page.fail(s);
  if (what == 3) page.ended();
  if (what == 4) page.language(Number(s));
  if (what == 5) document.body.dataset.level = s;
  if (what == 6) document.body.dataset.paused = s;
  if (what == 7) document.body.dataset.saving = s;
});

namespace fr::web {
namespace {

std::string PageString(int which) {
  char* p = fr_web_string(which);
  std::string s = p ? p : "";
  std::free(p);
  return s;
}

void Page(int what, const std::string& text = {}) { fr_web_page_call(what, text.c_str()); }

bool ParseSeed(std::string_view s, std::uint64_t& out) {
  if (s.empty() || s.size() > 20) return false;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t d = std::uint64_t(c - '0');
    if (v > (UINT64_MAX - d) / 10) return false;
    v = v * 10 + d;
  }
  out = v;
  return true;
}

// The page's own parameter names and values are plain; anything shown back
// to the player is cut short and kept to printable ASCII.
std::string Shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

}  // namespace

PageParams ParsePageParams(const std::string& query) {
  PageParams p;
  std::string_view q = query;
  if (!q.empty() && q.front() == '?') q.remove_prefix(1);
  std::string_view seedText;
  bool seedGiven = false;
  while (!q.empty()) {
    const std::size_t amp = q.find('&');
    const std::string_view pair = q.substr(0, amp);
    q = amp == std::string_view::npos ? std::string_view{} : q.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    if (key == "bot") {
      if (value == "1")
        p.bot = true;
      else if (value != "0")
        p.problems.push_back("bot=" + Shown(value) + " is neither 1 nor 0; the bot does not play");
    } else if (key == "seed") {
      seedText = value;
      seedGiven = true;
    } else {
      p.problems.push_back("the page does not know the parameter \"" + Shown(key) + "\"; it is ignored");
    }
  }
  if (seedGiven) {
    if (ParseSeed(seedText, p.seed)) {
      p.seeded = true;
    } else {
      p.problems.push_back("seed=" + Shown(seedText) + " is not a whole number; it is ignored");
      if (p.bot) p.seed = 1;
    }
  }
  return p;
}

PageParams ReadPageParams() { return ParsePageParams(PageString(0)); }

std::string BrowserLanguage() { return PageString(1); }

FontFile PageFont() { return {"/font/game.ttf", 0}; }

void Notice(const std::string& line) { Page(1, line); }
void Fail(const std::string& line) { Page(2, line); }

// ---- the save

namespace {

constexpr const char* kSavePath = "/save/prefs.db";
// Frames between two tries while the browser refuses to store the save.
constexpr int kRetryFrames = 60;

class BrowserStore final : public Prefs {
 public:
  BrowserStore(std::unique_ptr<Prefs> inner, std::string refused, LogFn log)
      : inner_(std::move(inner)), refused_(std::move(refused)), log_(std::move(log)) {}
  ~BrowserStore() override {
    inner_.reset();  // its last writes into the file first
    if (refused_.empty()) fr_web_sync();
  }

  int GetInt(std::string_view key) override { return inner_->GetInt(key); }
  float GetFloat(std::string_view key) override { return inner_->GetFloat(key); }
  bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    // A whole number that is not 0 reads back only from a whole number.
    if (!(value != 0 && inner_->HasKey(key) && inner_->GetInt(key) == value)) changed_ = true;
    inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    if (!(value != 0 && inner_->HasKey(key) && inner_->GetFloat(key) == value)) changed_ = true;
    inner_->SetFloat(key, value);
  }
  void DeleteKey(std::string_view key) override {
    if (inner_->HasKey(key)) changed_ = true;
    inner_->DeleteKey(key);
  }
  void Together(const std::function<void()>& writes) override { inner_->Together(writes); }

  // Once a frame: the file is written, then handed to the browser's
  // storage when the frame changed it (or while a earlier hand-over failed).
  void Flush() override {
    inner_->Flush();
    if (!refused_.empty()) return;
    Check();
    const bool retry = !problem_.empty() && ++sinceTry_ >= kRetryFrames;
    if (changed_ || retry) {
      changed_ = false;
      sinceTry_ = 0;
      asked_ = true;
      fr_web_sync();
    }
  }

  Status status() const override {
    if (!refused_.empty()) return {false, "the browser keeps no storage for this page (" + refused_ + ")"};
    if (!problem_.empty()) return {false, "the browser would not store the save (" + problem_ + ")"};
    return inner_->status();
  }

 private:
  // Reads how the last hand-over went: one line when it starts to fail and
  // one when it works again.
  void Check() {
    const int done = fr_web_syncs_done();
    if (!asked_ || done == seen_) return;
    seen_ = done;
    const std::string problem = PageString(3);
    if (problem == problem_) return;
    if (problem.empty())
      Log("saving in the browser works again");
    else if (problem_.empty())
      Log("the browser would not store the save (" + problem + "); will try again every second");
    problem_ = problem;
  }
  void Log(const std::string& line) const {
    if (log_) log_("prefs: " + line);
  }

  std::unique_ptr<Prefs> inner_;
  std::string refused_;  // why the browser gives no storage at all, empty when it does
  std::string problem_;  // why the last hand-over failed, empty when it worked
  LogFn log_;
  bool changed_ = true;  // the store may have mended what it read: hand it over once
  bool asked_ = false;
  int seen_ = 0, sinceTry_ = 0;
};

}  // namespace

std::unique_ptr<Prefs> OpenBrowserStore(const LogFn& log) {
  const std::string refused = PageString(2);
  if (!refused.empty() && log)
    log("prefs: the browser keeps no storage for this page (" + refused +
        "); your progress is shown but not saved this session");
  // The file lives in the page's memory either way; the browser's storage
  // holds its copy.
  return std::make_unique<BrowserStore>(OpenSqlitePrefs(kSavePath, log), refused, log);
}

// ---- the frame loop

namespace {

struct Playing {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<DesktopWindow> window;
  std::function<int()> languageId;
  double last = 0;
  int language = -1;
  bool first = true;
  std::string level;
  int paused = -1, saving = -1;
};

Playing* playing = nullptr;  // the game on the page, for the page's own questions

void OneFrame(void* arg) {
  auto& p = *static_cast<Playing*>(arg);
  const double now = emscripten_get_now();
  p.window->FrameTimeFromHost(p.first ? 1.0 / p.engine->frameRate() : (now - p.last) / 1000.0);
  p.last = now;
  std::string error;
  const DesktopWindow::FrameResult r = p.window->Frame(*p.engine, error);
  if (p.first) {
    p.first = false;
    Page(0);
  }
  if (p.languageId) {
    const int id = p.languageId();
    if (id != p.language) {
      p.language = id;
      Page(4, std::to_string(id));
    }
  }
  // What the page's tests and styles may look at.
  if (p.engine->levelName() != p.level) {
    p.level = p.engine->levelName();
    Page(5, p.level);
  }
  if (int paused = p.engine->paused(); paused != p.paused) {
    p.paused = paused;
    Page(6, paused ? "1" : "0");
  }
  if (int saving = p.engine->prefs().status().saving; saving != p.saving) {
    p.saving = saving;
    Page(7, saving ? "1" : "0");
  }
  if (r == DesktopWindow::FrameResult::Going) return;
  emscripten_cancel_main_loop();
  p.engine->prefs().Flush();
  if (r == DesktopWindow::FrameResult::Failed)
    Fail(error);
  else
    Page(3);
}

}  // namespace

void PlayInPage(std::unique_ptr<Engine> engine, std::unique_ptr<DesktopWindow> window,
                std::function<int()> languageId) {
  // Lives as long as the page.
  auto* p = new Playing{std::move(engine), std::move(window), std::move(languageId)};
  playing = p;
  p->last = emscripten_get_now();
  emscripten_set_main_loop_arg(OneFrame, p, 0, 0);
}

}  // namespace fr::web

// A stored whole number of the game on the page, for the page's tests
// (Module.ccall('fr_web_stored_int', ...)); 0 before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE int fr_web_stored_int(const char* key) {
  return fr::web::playing && key ? fr::web::playing->engine->prefs().GetInt(key) : 0;
}

namespace fr {

// The page brings its font; there are no system fonts to look through.
FontFile FindGameFont(std::string&) { return web::PageFont(); }

}  // namespace fr
