// The engine: the object tree of the current level, the frame and fixed
// tick schedule, levels and templates, and the services a behaviour reaches
// (random, preferences, log, sound, device language, web pages).
//
// One frame, in order:
//   1. work posted from other threads, then pointer input;
//   2. every fixed tick owed so far: FixedUpdate of the active behaviours,
//      the physics step, then the contact callbacks of that step;
//   3. Update of the active behaviours;
//   4. animators;
//   5. removals asked for during the frame, then a level load asked for;
//   6. the preference store is flushed; the backend draws.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/draw_list.h"
#include "platform/graphics.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace fr {

// The device: its language and its web browser.
class Host {
 public:
  virtual ~Host() = default;
  // The system language by its English name ("English", "Dutch", ...).
  virtual std::string Language() = 0;
  virtual void OpenURL(const std::string& url) = 0;
};

// One piece of player input, as the engine takes it at the start of a frame.
// Every backend, a replay and a bot hand their input over in this form.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::PointerMove;
  Vec2 p;           // pointer events: canvas coordinates
  std::string key;  // key events: the key's name ("Left", "Space", "Escape")
};

// A recipe that builds an object tree under `root`.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;
};
using TemplateRef = std::shared_ptr<const Template>;
inline TemplateRef MakeTemplate(std::string name, std::function<void(Object&)> build) {
  return std::make_shared<Template>(Template{std::move(name), std::move(build)});
}

struct Services {
  std::unique_ptr<Prefs> prefs;             // default: an in-memory store
  std::unique_ptr<PhysicsBackend> physics;  // default: no contacts at all
  std::unique_ptr<AudioOut> audio;          // default: RecordingAudio
  std::unique_ptr<Host> host;               // default: English, URLs recorded
  std::unique_ptr<AdsSdk> ads;              // default: the stand-in, filling
  std::function<void(const std::string&)> logSink;   // also gets every line
  std::function<void(const std::string&)> warnSink;  // also gets the warnings among them
  std::uint64_t seed = 1;
  int frameRate = 60;
};

class Engine {
 public:
  static constexpr int kFixedRate = 50;
  static constexpr float kFixedDelta = 1.0f / kFixedRate;

  explicit Engine(Services services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- levels and objects
  void RegisterLevel(std::string name, std::function<void(Engine&)> build);
  bool HasLevel(std::string_view name) const;
  // Asks for a level; it is loaded at the end of the current frame.
  void LoadLevel(std::string name);
  // Loads at once (start-up and tests). False if no such level.
  bool LoadLevelNow(const std::string& name);
  const std::string& levelName() const { return levelName_; }

  // A new object, a root unless a parent is given. Creation steps of its
  // behaviours run at the end of the batch it belongs to (see Settle).
  Object& Create(std::string name, Object* parent = nullptr);
  // Builds the template under a new root at `position` (no rotation) and
  // runs the creation steps of what is active.
  Obj Instantiate(const TemplateRef& t, Vec3 position = {}, Object* parent = nullptr);
  // Removes the object and its subtree at the end of the frame; until then
  // it can be found, but none of its behaviours is called again.
  void Destroy(Object* o);
  void Destroy(const Obj& o) { Destroy(o.get()); }
  // The first object with this name that is active in the scene.
  Obj Find(std::string_view name) const;
  const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
  // Changes whenever the tree changes shape: an object made, removed or
  // moved to another parent, a component added, a level loaded. What was
  // found in the tree stays valid while it holds.
  std::uint64_t treeShape() const { return treeShape_; }

  // Runs pending creation steps of behaviours whose objects are now active
  // in the scene: every Awake of the batch, then every Start.
  void Settle();
  // Something may have a creation step to run: a behaviour was added, or an
  // object became active in the scene. Until then Settle has nothing to do.
  void WantSettle() { settleWanted_ = true; }

  // ---- time
  // One display frame of 1/frameRate seconds (exact, no clock).
  void StepFrame();
  // One frame of `seconds` of real time (the desktop loop).
  void StepFrameSeconds(double seconds);
  // The duration of the tick being run: the fixed delta inside fixed ticks
  // and contacts, the frame's duration otherwise.
  float deltaTime() const { return inFixed_ ? kFixedDelta : frameDelta_; }
  float fixedDeltaTime() const { return kFixedDelta; }
  std::uint64_t frameCount() const { return frames_; }
  std::uint64_t fixedTickCount() const { return fixedTicks_; }
  int frameRate() const { return frameRate_; }

  // ---- services
  Random& random() { return random_; }
  Prefs& prefs() { return *services_.prefs; }
  Host& host() { return *services_.host; }
  AudioOut& audio() { return *services_.audio; }
  PhysicsBackend* physics() { return services_.physics.get(); }
  AdsSdk& ads() { return *services_.ads; }

  // A line of the debug log: the game's diagnostics ("Started", "Gift").
  void Log(std::string line);
  // A line of the same log that the player may need to read, because
  // something went wrong (a stored value that had to be corrected): it also
  // reaches the warnSink.
  void Warn(std::string line);
  // The last lines logged (at most kKeptLogLines, oldest first), and how
  // many were logged since the start: a run of any length keeps the same
  // memory.
  static constexpr std::size_t kKeptLogLines = 10000;
  const std::deque<std::string>& logLines() const { return log_; }
  std::uint64_t linesLogged() const { return linesLogged_; }

  // Thread-safe: `work` runs on the main thread at the start of the next frame.
  void Post(std::function<void()> work);

  // ---- keys, pause and quitting
  // A device key goes down or up with the next frame's input, through the
  // same path as the pointer (recorded and replayed alike). The back key
  // (Esc on the desktop): every active KeyHandler hears it as it goes
  // down; while an ad shows it closes the ad when its close control is there.
  void KeyDown(Key key);
  void KeyUp(Key key);
  // While paused the fixed ticks stop; frames, input and animations go on.
  // They stop as well while a full-screen ad is on show.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // Asks the program to end after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- pointer (canvas coordinates)
  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  // Down and up at the same point, in one frame's input.
  void Tap(Vec2 p);
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return held_; }
  // Walking keys: down or up with the next frame's input; held while any
  // of the key's names is held (the arrows and W, A, S, D on the desktop).
  void SetKeyHeld(Key k, bool held);
  bool KeyHeld(Key k) const;
  // Lets go of every held key (the window lost the keyboard).
  void ReleaseKeys();
  // The world point under a canvas point, through the active camera.
  Vec3 CanvasToWorld(Vec2 p) const;

  // ---- keys (by name, as InputEvent::key)
  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  bool keyHeld(std::string_view key) const { return keysHeld_.find(key) != keysHeld_.end(); }

  // ---- the input path (pointer and keys alike)
  // Queues one event for the next frame's input step.
  void Input(InputEvent e);
  // Sees every event as the frame takes it, with the frame's number.
  void SetInputObserver(std::function<void(std::uint64_t frame, const InputEvent&)> observer);
  // While set, the feed alone gives the input: at the start of every frame
  // whatever the backend queued is dropped and the feed queues that frame's
  // events (a replay). Null gives the input back to the backend.
  void SetInputFeed(std::function<void(Engine&)> feed);

  // ---- drawing
  Camera* ActiveCamera() const;
  // What the frame shows, in design pixels from the top-left corner.
  void BuildDrawList(DrawList& out) const;

 private:
  friend class Object;
  void FixedTick();
  void RunFrame(int fixedTicks);
  void Register(Component& c);
  void DispatchContact(const Contact& c);
  void ProcessInput();
  void BackKey();
  void FinishFrame();
  void RemoveNow(Object& o);
  void UnregisterTree(Object& o);
  void SyncColliders();
  // Takes colliders out of the physics world; each collider still in the
  // world that touched one gets its exit, and so does the one that left.
  void LeaveWorld(const std::vector<Collider2D*>& leaving);
  void CollectInWorld(Object& o, std::vector<Collider2D*>& out) const;
  Object* HitTest(Vec2 canvas) const;
  void SendPointer(int kind, Object* target, const PointerEvent& e);

  Services services_;
  Random random_;
  int frameRate_;
  float frameDelta_;
  bool inFixed_ = false;
  std::uint64_t frames_ = 0, fixedTicks_ = 0;
  std::int64_t accum_ = 0;  // in 1/(frameRate*50) s units for exact stepping
  double realAccum_ = 0;

  std::map<std::string, std::function<void(Engine&)>, std::less<>> levels_;
  std::string levelName_, pendingLevel_;
  bool levelPending_ = false;

  std::vector<std::shared_ptr<Object>> roots_;
  std::vector<Behaviour*> behaviours_;       // registration order; null when gone
  // The same, less those found to have no Update (no FixedUpdate).
  std::vector<Behaviour*> updaters_, fixedUpdaters_;
  std::vector<Behaviour*> pendingCreate_;
  std::vector<Collider2D*> colliders_;       // null when gone
  std::vector<Collider2D*> inPhysics_;
  std::vector<Animator*> animators_;
  std::vector<Obj> removals_;
  std::vector<Contact> contacts_;
  int building_ = 0;  // levels and templates being built right now
  bool settleWanted_ = false;
  std::uint64_t treeShape_ = 0;
  std::vector<Behaviour*>* starts_ = nullptr;  // the Starts of the batch being woken

  std::deque<std::string> log_;
  std::uint64_t linesLogged_ = 0;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;

  std::vector<InputEvent> input_;
  std::function<void(std::uint64_t, const InputEvent&)> inputObserver_;
  std::function<void(Engine&)> inputFeed_;
  std::set<std::string, std::less<>> keysHeld_;
  bool paused_ = false, quitRequested_ = false;
  Vec2 pointer_;
  bool held_ = false, dragging_ = false;
  Vec2 pressAt_, lastAt_;
  Obj pressed_;
};

}  // namespace fr
