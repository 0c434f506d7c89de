// The labels of the facility's on/off switches (the remote door control,
// the camera switch and the warhead's arming lever).
#pragma once

#include "lang/language.h"

namespace fr {
namespace scenes {

inline const TextSet kSwitchEnabled = {
    "Enabled", "Включено", "Włączone", "已启用", "Aktiviert", "Activé", "Abilitato", "Activado", "Activado",
};
inline const TextSet kSwitchDisabled = {
    "Disabled",  "Отключено",   "Wyłączone",   "禁用",        "Deaktiviert",
    "Désactivé", "Disattivato", "Desactivado", "Desactivado",
};

}  // namespace scenes
}  // namespace fr
