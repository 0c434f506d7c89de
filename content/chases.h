// The minigames: the qor-106 chases and the pocket dimension, the qor-049
// and qor-173 chases over their waypoint graphs, and the eyes scene.
#pragma once

#include "platform/engine.h"

namespace fr::chases {

// Names tests and scenarios look for.
inline constexpr const char* kQor106 = "qor106";
inline constexpr const char* kQor049 = "qor049";
inline constexpr const char* kQor173 = "qor173";
inline constexpr const char* kPortal = "Portal";  // the pocket dimension's exits, Portal0..3

// qor-106 kills at its touch.
TemplateRef Qor106Chase();
// qor-106 drags the player into the pocket dimension.
TemplateRef Qor106Drag();
TemplateRef PocketDimension();
TemplateRef Qor049Chase();
TemplateRef Qor173Chase();
TemplateRef EyesScene();

}  // namespace fr::chases
