// qor-079's door and its terminal.
#pragma once

#include "platform/engine.h"

namespace fr::terminal {

inline constexpr const char* kDoorLabel = "DoorLabel";
inline constexpr const char* kMessage = "Message";
inline constexpr const char* kDialog = "Dialog";

// The terminal room where qor-079 speaks.
TemplateRef Dialog();
// The door to it; `terminal` is the scene it leads to.
TemplateRef Door(const TemplateRef& terminal);

}  // namespace fr::terminal
