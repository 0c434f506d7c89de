/*
 * Asks the story for one change of its remote door control and copies the story's flag to the
 * animator and label at each update, so the room opens showing the state the story already holds.
 */
#include "scenes/rdc_controller.h"

#include "run/story_manager.h"
#include "scenes/switch_labels.h"

namespace fr {

void RDCcontroller::Awake() {
  Expose("RDCChange", [this] { RDCChange(); });
  Obj director = engine().Find("GameManager");
  Story = RefOf<StoryManager>(director.get());
}

void RDCcontroller::RDCChange() {
  if (isChange) return;
  isChange = true;
  if (Story) Story->ChangeRdc();
}

void RDCcontroller::Update() {
  const bool on = Story && Story->RemoteDoor;
  if (animator) animator->SetBool("Enabled", on);
  SetText(engine().prefs(), text.get(), on ? scenes::kSwitchEnabled : scenes::kSwitchDisabled);
  if (!isChange) return;
  if (timer >= kToEnd)
    GetManager->EndScene();
  else
    ++timer;
}

}  // namespace fr
