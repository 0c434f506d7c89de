#include "content/levels.h"

namespace fr {

void RegisterLevels(Engine& /*engine*/) {}

}  // namespace fr
