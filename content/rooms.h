// The scene templates of the game level: the start scene, the ordinary
// rooms, the hazards, the break scene and the story steps.
#pragma once

#include <string>
#include <vector>

#include "content/kit.h"
#include "platform/engine.h"

namespace fr::rooms {

// Names the game's own code and tests look for inside a scene.
inline constexpr const char* kProp = "Prop";              // what the player taps
inline constexpr const char* kInteracted = "Interacted";  // shown once the player has done it
inline constexpr const char* kStop = "StopButton";        // a hazard's emergency stop
inline constexpr const char* kHazard = "Hazard";
inline constexpr const char* kContinue = "Continue";      // the break scene's button
inline constexpr const char* kSubject = "Subject";

// A room where the player taps one thing; the scene ends a little later.
struct InteractRoom {
  std::string name;
  std::string background;
  std::string closedArt, openArt;
  Vec2 at, size;
  kit::Texts prompt;
  std::string sound = "click";
  bool dark = false;  // the room is dark until the prop is used
  int gift = 0;       // an item found when the prop is used
  bool cuts = false;  // using the prop starts a bleeding
  // When set, the prop is not tapped: an item that fits is dropped on it.
  std::vector<int> needs;
};

// A room where something deadly moves toward the player unless stopped.
struct HazardRoom {
  std::string name;
  std::string background;
  std::string hazardArt;
  Vec2 hazardSize, colliderSize;
  Vec3 from, to;
  float seconds;
  float angle = 0;
  kit::Texts prompt;
};

TemplateRef StartScene();
TemplateRef Interact(const InteractRoom& room);
TemplateRef Hazard(const HazardRoom& room);
TemplateRef Break();
// A story step: the same as a room, with the story moving on when done.
TemplateRef StoryStep(const InteractRoom& room);
// The door scene: a shortcut that moves the story on and leads straight to
// the story scene `next`.
TemplateRef DoorScene(const TemplateRef& next);
// The navigator scene: the player picks one of `offers` or the story.
struct NavigatorOffer {
  TemplateRef scene;
  kit::Texts label;
};
TemplateRef Navigator(std::vector<NavigatorOffer> offers);
// The scenes the navigator offers.
std::vector<NavigatorOffer> NavigatorOffers(const std::vector<TemplateRef>& pool2);

// The rooms of pool 1 in order (the break scene is entry 13), of pool 2,
// and the story line.
std::vector<TemplateRef> Pool1();
std::vector<int> Pool1Kinds();
std::vector<TemplateRef> Pool2();
std::vector<int> Pool2Kinds();
std::vector<TemplateRef> StoryLine();

}  // namespace fr::rooms
