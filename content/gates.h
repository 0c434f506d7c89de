// The warhead room and the gates at the end of the story.
#pragma once

#include "platform/engine.h"

namespace fr::gates {

// Names the game's tests and bots look for inside these scenes.
inline constexpr const char* kArmLever = "ArmLever";
inline constexpr const char* kLaunchLever = "LaunchLever";
inline constexpr const char* kWalk = "WalkButton";
inline constexpr const char* kStrike = "Strike";
inline constexpr const char* kExit = "Exit";

TemplateRef WarheadRoom();
// The gate B sequence: the player walks out, with the warhead armed or not.
TemplateRef GateBSequence();
TemplateRef GateBEntrance(const TemplateRef& sequence);
TemplateRef TeslaGate();

}  // namespace fr::gates
