// The refining machine's scene: drop an item in, choose a mode, pull the
// lever slider, take what comes out.
#pragma once

#include "platform/engine.h"

namespace fr::refining {

// Names tests and scenarios look for.
inline constexpr const char* kInput = "MachineInput";
inline constexpr const char* kModes = "ModeSlider";
inline constexpr const char* kStart = "StartSlider";

TemplateRef RefiningMachine();

}  // namespace fr::refining
