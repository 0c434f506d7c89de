#include "run/save_notice.h"

#include "lang/language.h"

namespace fr {

void SaveNotice::Update() {
  const bool failing = !engine().prefs().status().saving;
  if (failing == showing_ || !notice) return;
  showing_ = failing;
  // The language is read when the notice appears: one chosen since shows.
  if (failing && label) {
    if (auto text = ChooseEntry(texts, CurrentLanguage(engine().prefs()))) label->text = *text;
  }
  notice->SetActive(failing);
}

}  // namespace fr
