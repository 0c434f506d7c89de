/*
 * Counts the scenes shown and keeps the tally and the hint ready on the transition's cover. Each
 * frame Update takes in the director's current scene and the cover's state, and calls Write only
 * when a figure, the hint or the rising cover asks for it. The written fields hold what that test
 * compares with.
 */
#include "run/transition_notes.h"

#include "run/game_manager.h"

namespace fr {

namespace {

// The search goes on behind the inserted text, so a replacement that contained the token would not
// be replaced again without end.
void Replace(std::string& s, const std::string& token, const std::string& with) {
  for (std::size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + with.size()))
    s.replace(at, token.size(), with);
}

// An absent text leaves the label as it was, while an empty one clears it.
void Show(Text* label, const std::optional<std::string>& text) {
  if (label && text && label->text != *text) label->text = *text;
}

}  // namespace

void TransitionNotes::Update() {
  const GameManager* gm = director.get();
  if (!gm) return;
  if (const Obj& scene = gm->CurrentSceneObject; scene && scene != lastScene_) {
    ++roomsSeen;
    lastScene_ = scene;
  }
  // A cover that has lifted again was read: the next one gives another hint.
  const bool covered = cover && cover->activeSelf();
  if (wasCovered_ && !covered && !hints.empty()) hintIndex = (hintIndex + 1) % int(hints.size());
  const bool comingUp = covered && !wasCovered_;
  wasCovered_ = covered;
  if (written_ && !comingUp && writtenRooms_ == roomsSeen && writtenCoins_ == gm->getedCoins &&
      writtenHint_ == hintIndex)
    return;
  written_ = true;
  writtenRooms_ = roomsSeen;
  writtenCoins_ = gm->getedCoins;
  writtenHint_ = hintIndex;
  Write();
}

void TransitionNotes::Write() {
  const int language = CurrentLanguage(engine().prefs());
  // Before the first room there is nothing to count yet.
  if (roomsSeen == 0) {
    Show(tallyText.get(), std::string());
  } else if (std::optional<std::string> tally = ChooseEntry(tallyFormat, language)) {
    Replace(*tally, "{rooms}", std::to_string(roomsSeen));
    Replace(*tally, "{coins}", std::to_string(director->getedCoins));
    Show(tallyText.get(), tally);
  }
  if (!hints.empty())
    Show(hintText.get(), ChooseEntry(hints[std::size_t(hintIndex) % hints.size()], language));
}

}  // namespace fr
