// The game's one player: its hands and eyes, and how it plays each scene
// template (bot/scenes.cpp). The bot plays whole runs with it; the tests
// play their scenes with it. It plays the scene on show the way a competent
// player would, with taps and drags only, and looks only at what the screen
// shows (a key that flashes, the drink the machine spells, where the figure
// stands, the items in the slots).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "platform/engine.h"

namespace fr {
class GameManager;
class inventoryController;
class PlayerStats;
class StoryManager;
}  // namespace fr

namespace fr::bot {

class Player;
// A way to play one scene template: acts (stepping frames as it needs) and
// returns; the scene then ends by itself.
using Strategy = std::function<void(Player&, Object& scene)>;

// How a player gets through one scene template, and how one fails it.
struct ScenePlay {
  Strategy play = {};
  // A move that loses the scene on purpose (a test's, to see it kill);
  // none: keeping still until the time runs out.
  Strategy lose = {};
  // No trip to the bag here: it would cost the player the room (or, at an
  // ending, the bag is put away for good).
  bool timed = false;
};

// The bot's choices for a run, drawn from the run's seed.
struct Choices {
  bool disarm = false;      // disarm the warhead when its room is unlocked
  bool enterGateB = false;  // walk through gate B when it comes
};

class Player {
 public:
  Player(Engine& engine, std::uint64_t seed);

  // Plays the scene on show once.
  void Play(Object& scene);
  // Makes the losing move of the scene on show (a test's wish).
  void Lose(Object& scene);

  // Between scenes, and at the start of a scene that leaves the time: a
  // find in the gift frame goes into a slot, a wound or an illness is
  // treated with a remedy from the slots.
  void LookAfterYourself();

  // On a level without the director (the menu): presses the button that
  // starts a game, when it shows one.
  void StartFromMenu();

  // Scenes with no trip to the bag (ScenePlay::timed).
  static bool Timed(const std::string& name);

  // Every scene template of the game, by name, and how it is played.
  static const std::map<std::string, ScenePlay>& Scenes();
  // A scene it has no entry for: the obvious thing to press, else an item
  // that fits the thing on show, else keep still.
  static void PlayUnknown(Player& p, Object& scene);

  // Steps `n` frames; stops early once the run is over. False then.
  bool Frames(int n);
  bool RunOver() const;
  // Closes a full-screen ad on show once its close control is there.
  void CloseAd();
  // Where the player sees `o`: canvas objects where they are, world objects
  // through the active camera.
  Vec2 Screen(const Object& o) const;
  void TapOn(const Object& o);
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to);
  // Drops a carried item that fits onto the interaction target `target`;
  // false when nothing carried fits.
  bool DropFittingItem(Object& target);
  // Does `act` every `every` frames while `scene` is on show (at most
  // `seconds`).
  void Repeat(const Obj& scene, int every, int seconds, const std::function<void()>& act);

  // Opens the bag when it is shut, so that the slots take a drag.
  void OpenBag();

  GameManager& director() const;
  StoryManager& story() const;
  PlayerStats& stats() const;
  inventoryController& inventory() const;

  Engine& engine;
  Choices choices;
  // What the player remembers: the candies it took from the bowls this run.
  int candiesTaken = 0;

 private:
  void Claim();
  void Treat();
  int FreeSlot() const;
};

// What a carried item is worth to a player who means to live and take the
// story on: remedies and the keycards the story's locks take first.
int Worth(int id);

// Walks the figure of the minigame on show to `goal` (a world position)
// with the joystick, along a path around the walls, keeping away from what
// hunts it unless `keepAway` is false. True once there; also when the scene
// or the run ended on the way.
bool WalkTo(Player& p, Object& scene, Vec3 goal, int maxFrames, bool keepAway = true);
// A minigame played on foot: a pickup on the way if it is safe, then the
// way out.
void WalkTheMinigame(Player& p, Object& scene);

}  // namespace fr::bot
