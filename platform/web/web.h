// The web backend: the game in a browser page. The window is the desktop's
// SDL window drawn into the page's canvas (WebGL), paced by the browser's
// animation frames; the save is the desktop's SQLite store, kept in the
// browser's persistent storage (IndexedDB); the page (index.html) shows the
// download's progress, the full-screen button and the "turn your phone"
// line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace fr::web {

// What the page was opened with: `?bot=1&seed=N`. Anything else, or a
// value that cannot be used, is a line in `problems` and otherwise ignored.
struct PageParams {
  bool bot = false;
  bool seeded = false;
  std::uint64_t seed = 1;
  std::vector<std::string> problems;
};
PageParams ParsePageParams(const std::string& query);  // "?bot=1&seed=3"
PageParams ReadPageParams();                           // of this page

// The browser's language as the desktop names it ("de-DE" -> "German").
std::string BrowserLanguage();

// Where the page keeps its font (packed with the page).
FontFile PageFont();

// The save, kept in the browser's storage: the same store as the desktop's,
// on a file the page writes through to IndexedDB after every frame that
// changed it (and when the page is hidden or left). Storage the browser
// refuses (a private window, storage blocked, no room) is the desktop's
// read-only case: the values are kept for the session, status() says why
// nothing is saved, and what was saved before stays as it was.
std::unique_ptr<Prefs> OpenBrowserStore(const LogFn& log);

// A line the player sees on the page (and in the console as a warning).
void Notice(const std::string& line);
// A fault that stops the game: shown on the page instead of the canvas.
void Fail(const std::string& line);

// Plays the game in the page: returns at once; the browser then runs one
// frame per animation frame, forever. `languageId` tells the page which
// language the game speaks now (for the "turn your phone" line).
void PlayInPage(std::unique_ptr<Engine> engine, std::unique_ptr<DesktopWindow> window,
                std::function<int()> languageId);

}  // namespace fr::web
