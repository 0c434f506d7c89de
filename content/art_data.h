// The game's SVG pictures, built into the program from content/art.
#pragma once

#include <string_view>
#include <vector>

namespace fr {

struct ArtFile {
  std::string_view name;  // the file name without .svg
  std::string_view svg;
};

const std::vector<ArtFile>& ArtFiles();

}  // namespace fr
