// The facility's own scene templates, by family: the contact hazards, the
// power and control rooms, and the facility rooms.
#pragma once

#include "platform/engine.h"

namespace fr::facility {

// Contact hazards.
TemplateRef Qor012();
TemplateRef Qor096();
TemplateRef Qor409();
TemplateRef Screamer();
TemplateRef GasCorridor();

// Power and control rooms. The camera room's door leads to `behindDoor`;
// the level 3 entrance, once opened, to the story scene `next`.
TemplateRef PowerRoom();
TemplateRef RemoteDoorControl();
TemplateRef CameraRoom(const TemplateRef& behindDoor);
TemplateRef SecureMinigame();
TemplateRef LevelThreeEntrance(const TemplateRef& next);

// Facility rooms.
TemplateRef DrinkMachine();
TemplateRef Corridor();
TemplateRef CandyBowl();
TemplateRef Hole();

}  // namespace fr::facility
