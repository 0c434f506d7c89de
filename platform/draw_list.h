// One frame's picture as a list of draw items, in design pixels measured
// from the top-left corner of the design rectangle (y down). A backend
// scales it to its window or image and letterboxes the rest.
#pragma once

#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/math.h"

namespace fr {

enum class Align;

struct DrawItem {
  enum class Kind { Rect, Picture, Label };
  Kind kind = Kind::Rect;
  float x = 0, y = 0, w = 0, h = 0;  // the box, before rotation
  float angle = 0;                   // degrees, clockwise on screen
  bool flipX = false;
  Color color;
  ArtRef art;             // Picture
  std::string text;       // Label: UTF-8
  int fontSize = 0;       // Label
  int minSize = 0;        // Label: smallest size when shrinking to fit
  int align = 1;          // Label: 0 left, 1 centre, 2 right
  bool wrap = true;       // Label
};

struct DrawList {
  Color clear{0, 0, 0, 1};
  std::vector<DrawItem> items;
};

// Draws frames. The desktop one shows them in a window; the headless one
// draws into an image that can be written as a PNG.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(const DrawList& list) = 0;
  // Writes the last drawn frame; false with a message in `error`.
  virtual bool SavePNG(const std::string& path, std::string& error) = 0;
};

}  // namespace fr
