// What the facility's own scenes share: the room with its prompt and its
// bridge to the director, places that take taps, and small animation
// machines written the way a level editor would set them up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit.h"
#include "run/get_manager.h"

namespace fr::facility {

using kit::Texts;
using AC = AnimController;

// The prompt band's label, for behaviours that set the prompt themselves
// (found from the scene's root at kit::kPromptPath).
inline constexpr const char* kPrompt = "Prompt";
// The test subject standing in a room.
inline constexpr const char* kSubject = "Subject";
// What the player taps anywhere in a scene.
inline constexpr const char* kTapArea = "TapArea";

// The room: its background, a sound source, the prompt band and the bridge.
// With `prompt` given, the bridge shows it in the current language; left
// empty, a behaviour of the scene sets the prompt.
GetManager& Room(Object& root, const std::string& background, const Texts& prompt = {});
// The test subject, a figure of the player's own.
Object& Subject(Object& parent, Vec2 at, int order = 10);
// The hat chosen in the shop for `character` ("classD" or "qor096"), on
// the head of `figure` (a picture `size` big, drawn as the shop draws it).
Object& Hat(Object& figure, const std::string& character, Vec2 size);
// The pictures of `character`'s hats by hat number, as the shop sells them:
// the shop's own, worn by the scenes' figures, or the small ones of the
// minigames' figures. Every figure that wears a hat takes it from here.
std::vector<std::string> HatArt(const std::string& character, bool minigame = false);
std::vector<ArtRef> HatPictures(const std::string& character, bool minigame = false);
// A transparent area over the whole room (or `size` at `at`) that calls
// `onTap` when tapped and keeps taps from what lies under it.
Object& TapArea(Object& parent, std::function<void()> onTap, Vec2 at = {0, 0},
                Vec2 size = {kDesignWidth, kDesignHeight}, int order = 90);
// Makes an object with a picture call `onTap` when tapped.
void OnTap(Object& o, std::function<void()> onTap);

ClipPtr MakeClip(const std::string& name, float seconds, std::vector<Clip::Track> tracks, bool loop = false,
                 std::vector<Clip::Event> events = {});
Animator& Machine(Object& o, std::vector<AC::Param> params, std::vector<AC::State> states,
                  std::vector<AC::Transition> transitions);
// A track that holds an object at one position for the clip.
Clip::Track Hold(std::string target, Vec3 at);
Clip::Track Scale(std::string target, std::vector<std::pair<float, float>> keys);

}  // namespace fr::facility
