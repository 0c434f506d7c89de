// Files the program writes and reads on the player's word: a picture, a
// recorded run. A write is whole or not there; a read takes only a regular
// file, so a pipe or a device named by mistake never blocks the game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fr {

// Writes `bytes` to `path`. A new or regular file is written beside it under
// a name of its own and takes `path` only once every byte is in, so a full
// disk leaves neither a partial file nor a damaged older one; a device or a
// pipe the path names (/dev/stdout) is written in place, and a pipe nobody
// reads is refused rather than waited on. False with the cause in `error`
// ("No space left on device"), for the caller's line that names the file.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// Reads the regular file at `path` of at most `maxBytes`. False with the
// cause in `error` (no such file, not a regular file, far too big).
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error);

}  // namespace fr
