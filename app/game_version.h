// The game's version: the project version, plus the git revision when it was
// built from a checkout. `--version` prints it and recorded runs carry it.
#pragma once

namespace fr {
const char* GameVersion();
}  // namespace fr
