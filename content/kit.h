// Building blocks for the content: the game's pictures and sounds by name,
// and small helpers that make sprites, labels and buttons the way a level
// editor would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace fr {
class TimeLeft;
}

namespace fr::kit {

// A picture of content/art by file name; empty (a plain rectangle) if there
// is none by that name.
ArtRef Picture(std::string_view name);
// A sound of the game's sound book by name; empty if there is none.
ClipRef Sound(std::string_view name);

// Nine texts in language id order.
using Texts = std::vector<std::string>;

// Said where a "Watch" button found no ad loaded yet.
extern const Texts kNoAdReady;

inline constexpr Color kInk{0.86f, 0.88f, 0.82f, 1};     // everyday text
inline constexpr Color kAmber{0.98f, 0.72f, 0.25f, 1};   // what to act on
inline constexpr Color kDanger{0.95f, 0.3f, 0.25f, 1};

Object& Sprite(Object& parent, const std::string& name, std::string_view art, Vec2 at, Vec2 size,
               int order = 0);
Object& Panel(Object& parent, const std::string& name, Color color, Vec2 at, Vec2 size, int order = 0);
// A label whose text is chosen by the language current when it is created.
Object& Label(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size,
              int fontSize, Color color = kInk);
Object& FixedLabel(Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                   int fontSize, Color color = kInk);
// The band across the top of a scene that its prompt sits on: a solid plate
// (the art's ceiling pipes, lamps and gauges never show through the words)
// edged with a thin rule so it reads as part of the screen, not of the room.
// Returns the plate; the prompt's label is centred at kPromptAt, 84 high.
inline constexpr Vec2 kPromptAt{0, 300};
Object& PromptBand(Object& parent, const std::string& name, int order = 45);
// A scene's prompt over its band, on a layer of the screen's own above the
// condition tints (which lie over the room, under everything the player
// reads): the label "Prompt" under "PromptLayer", showing `text`.
inline constexpr const char* kPromptLayer = "PromptLayer";
inline constexpr const char* kPromptPath = "PromptLayer/Prompt";
Object& ScenePrompt(Object& scene, const std::string& text);
// The canvas order of the condition tints, and of the scenes' prompt layer.
inline constexpr int kTintOrder = 1;
inline constexpr int kPromptOrder = 2;

// A countdown bar just under the prompt band, reading `counter`, a tick
// counter of a behaviour on `owner` that reaches `limit` when time is up
// (the returned behaviour takes the flags that show or hide it).
TimeLeft& TimeBar(Object& parent, Object& owner, const int& counter, int limit, Vec2 at = {0, 244},
                  float width = 560, int order = 46);

// A button plate with a label on it.
Object& TextButton(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size,
                   std::function<void()> onClick);

// A one-state animator that plays `clip` once when its object is first shown.
Animator& PlayOnce(Object& o, ClipPtr clip);

// A black that covers all of `canvas`, clear until its animator's `trigger`
// fires: then it takes every tap, darkens over `seconds` and calls `event`
// (an operation of a behaviour on it) just before it is whole. Returns the
// animator, on the black's own object `name`.
Animator& FadeToBlack(Object& canvas, const std::string& name, const std::string& trigger, float seconds,
                      const std::string& event);

Clip::Track Move(std::string target, Vec3 from, Vec3 to, float seconds);
Clip::Track Show(std::string target, std::vector<std::pair<float, bool>> keys);
Clip::Track Fade(std::string target, Color color, float fromAlpha, float toAlpha, float seconds, float at = 0);

// The notice that progress cannot be saved, for any level: a small plate in
// the bottom right corner of `canvas`, between the inventory and the bag,
// shown only while the store cannot save (content/save_notice.cpp).
Object& CannotSaveNotice(Object& canvas);

}  // namespace fr::kit
