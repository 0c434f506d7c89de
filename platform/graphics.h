// What is drawn and what the pointer touches: sprites in the world, and the
// widgets of an overlay canvas (text, image, slider, button).
//
// World and canvas share one unit: a pixel of the design resolution
// (kDesignWidth x kDesignHeight). Both have their origin at the centre, x to
// the right and y up. The canvas stays fixed to the screen; world objects are
// seen through the active camera. The window scales the design rectangle to
// fit and letterboxes the rest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/object.h"

namespace fr {

constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 720;

// Anything with a colour; an animator can tint it.
class Graphic : public Component {
 public:
  Color color;
  Vec2 size{100, 100};  // before the object's scale
  // Whether it catches the pointer (and so blocks what lies under it).
  bool raycastTarget = true;
  // World graphics draw by order, then tree order; canvas ones by tree order.
  int order = 0;
};

// A picture in the world, or on the canvas when under one. With no art it
// draws a plain rectangle of its colour.
class Image : public Graphic {
 public:
  ArtRef art;
};
using Sprite = Image;

enum class Align { Left, Center, Right };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 28;
  Align align = Align::Center;
  bool wrap = true;
  // Shrinks the font (down to minSize) until the text fits its box.
  bool bestFit = true;
  int minSize = 10;
};

// Marks the root of an overlay canvas; everything under it is drawn in
// canvas space, above the world. Canvases draw by `order`, then tree order.
class Canvas : public Component {
 public:
  int order = 0;
};

class Camera : public Component {
 public:
  float zoom = 1;  // design pixels per world unit
  int depth = 0;   // among active cameras the highest depth is used
  Color background{0.05f, 0.05f, 0.06f, 1};
};

struct PointerEvent {
  Vec2 position;  // canvas coordinates
  Vec2 delta;     // movement since the previous event of this press
};

// Pointer callbacks on any object. The object is hit through its Graphic (or
// `size` when it has none). The hit goes to the topmost target; when that
// target has no handler, to the nearest parent that has one.
class PointerHandler : public Component {
 public:
  std::function<void(const PointerEvent&)> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;
  Vec2 size{0, 0};  // hit size when the object has no Graphic
};

// The device's keys the game hears: the back key, and the four walking
// keys (arrows or WASD on the desktop).
enum class Key { Back, Left, Right, Up, Down };
inline constexpr int kKeyCount = 5;

// Hears the device's keys while its object is active in the scene.
class KeyHandler : public Component {
 public:
  std::function<void()> onBack;
};

// A button takes a click (press and release on it) and calls its actions.
class Button : public Component {
 public:
  std::vector<std::function<void()>> onClick;
  bool interactable = true;
  bool pressed = false;
};

// A horizontal slider over its Graphic's box; pressing or dragging sets the
// value from the pointer's x.
class Slider : public Component {
 public:
  Vec2 size{300, 32};
  float value = 0, minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Color track{0.2f, 0.2f, 0.22f, 1}, fill{0.75f, 0.6f, 0.2f, 1}, knob{0.9f, 0.9f, 0.9f, 1};
  std::function<void(float)> onValueChanged;
  // Sets the value (clamped, rounded if whole numbers) and reports a change.
  void SetValue(float v);
};

}  // namespace fr
