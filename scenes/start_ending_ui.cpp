#include "scenes/start_ending_ui.h"

#include "lang/language.h"
#include "run/story_manager.h"

namespace fr {

void StartEndingUI::Awake() {
  Expose("EdEnabling", [this] { EdEnabling(); });
}

void StartEndingUI::EdEnabling() {
  if (auto* story = engine().Find("GameManager")->Get<StoryManager>()) {
    story->Ending();
    // Once the screen is up: its heading takes its own text when first shown.
    if (story->titleText)
      if (auto text = ChooseEntry(title, CurrentLanguage(engine().prefs()))) story->titleText->text = *text;
  }
  if (objectToDeactive) objectToDeactive->SetActive(false);
}

}  // namespace fr
