// The access puzzles: doors that must be opened against the clock.
#pragma once

#include "platform/engine.h"

namespace fr::puzzles {

// Names the game's tests and bots look for inside these scenes.
inline constexpr const char* kKey = "Key";  // followed by the digit
inline constexpr const char* kEnter = "KeyEnter";
inline constexpr const char* kClear = "KeyClear";
inline constexpr const char* kReader = "Reader";
inline constexpr const char* kWire = "Wire";  // followed by 0, 1 or 2
// Where each wire runs (followed by 0, 1 or 2): a cable of straight runs
// from the wire's top, into the door's frame or up to the ceiling.
inline constexpr const char* kWireCable = "WireCable";

TemplateRef CodeDoor();
TemplateRef CardReader();
TemplateRef WireBox();

}  // namespace fr::puzzles
