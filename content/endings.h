// The endings: the door ending, the three gate A endings and the ending
// screen that pays the reward.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {
class StoryManager;
}

namespace fr::endings {

inline constexpr const char* kEndingUI = "EndingUI";
inline constexpr const char* kToMenu = "ToMenu";
inline constexpr const char* kNarrative = "Narrative";
// Seconds between two lines of a narrative, and after the last one.
inline constexpr float kLineSeconds = 2.5f;

TemplateRef DoorEnding();
TemplateRef GateAEnding(int ending);
// The ending screen's heading after a way out that left the player free.
const std::vector<std::string>& EscapedTitle();
// The ending screen on `canvas`, hidden until an ending comes; it is the
// story's `edObject` and shows its `rewardText`.
Object& BuildEndingScreen(Object& canvas, StoryManager& story);

}  // namespace fr::endings
