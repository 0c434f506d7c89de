// The labels of the facility's on/off switches (the remote door control and
// the camera switch).
#pragma once

#include "lang/language.h"

namespace fr {
namespace scenes {

inline const TextSet kSwitchEnabled = {
    "Enabled", "Включено", "Włączone", "已启用", "Aktiviert", "Activé", "Abilitato", "Activado", "Activado",
};
inline const TextSet kSwitchDisabled = {
    "Disabled",  "Отключено",   "Wyłączone",   "残障人士",    "Behinderte",
    "Désactivé", "Disattivato", "Desactivado", "Desactivado",
};

}  // namespace scenes
}  // namespace fr
