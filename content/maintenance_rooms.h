// Two rooms of the maintenance wing the facility's other scenes do not
// cover: a laser grid closing in that only its emergency stop halts, and a
// vent with sharp edges the player must squeeze through.
#pragma once

#include "platform/engine.h"

namespace fr::rooms {

TemplateRef LaserGrid();
TemplateRef VentGrate();

}  // namespace fr::rooms
