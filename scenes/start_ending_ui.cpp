/*
 * Exposes EdEnabling, which starts the story's ending and then deactivates the linked object, if
 * there is one.
 */
#include "scenes/start_ending_ui.h"

#include "run/story_manager.h"

namespace fr {

void StartEndingUI::Awake() {
  Expose("EdEnabling", [this] { EdEnabling(); });
}

void StartEndingUI::EdEnabling() {
  if (auto* story = engine().Find("GameManager")->Get<StoryManager>()) story->Ending();
  if (objectToDeactive) objectToDeactive->SetActive(false);
}

}  // namespace fr
