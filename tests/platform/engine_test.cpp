// The engine's object lifecycle, tick schedule, levels, animators, pointer
// and main-thread queue, driven headless with no clock.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace fr {
namespace {

// Writes what happens to it into a shared journal.
class Probe : public Behaviour {
 public:
  explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void Update() override {
    ++updates;
    Note("update");
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    Note("fixed");
  }
  int updates = 0, fixedUpdates = 0;

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(gameObject().name + ":" + what);
  }
  std::vector<std::string>* journal_;
};

TEST(Lifecycle, HiddenObjectIsNotCreatedOrTickedUntilShown) {
  Engine e;
  std::vector<std::string> j;
  Object& panel = e.Create("panel");
  panel.SetActive(false);
  Object& child = e.Create("child", &panel);
  auto& probe = child.Add<Probe>(&j);
  for (int i = 0; i < 10; ++i) e.StepFrame();
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(probe.created());

  panel.SetActive(true);  // creation happens at the moment of showing
  EXPECT_EQ(j, (std::vector<std::string>{"child:awake", "child:start"}));
  e.StepFrame();
  EXPECT_EQ(probe.updates, 1);

  panel.SetActive(false);
  panel.SetActive(true);  // a second showing creates nothing again
  e.StepFrame();
  EXPECT_EQ(std::count(j.begin(), j.end(), "child:start"), 1);
}

// The bridge pattern: one behaviour looks up another in Awake; a behaviour
// of the same batch uses that lookup in its Start.
class Wirer : public Behaviour {
 public:
  void Awake() override { target = engine().Find("Director"); }
  Obj target;
};
class User : public Behaviour {
 public:
  void Start() override { sawTarget = bool(gameObject().parent()->Get<Wirer>()->target); }
  bool sawTarget = false;
};

TEST(Lifecycle, EveryAwakeOfABatchRunsBeforeAnyStart) {
  Engine e;
  e.Create("Director");
  auto scene = MakeTemplate("scene", [](Object& root) {
    // The user comes first in the tree, so a single pass would fail it.
    Object& u = root.engine().Create("user", &root);
    auto& user = u.Add<User>();
    (void)user;
    root.Add<Wirer>();
  });
  Obj s = e.Instantiate(scene);
  EXPECT_TRUE(s->Find("user")->Get<User>()->sawTarget);
}

// Content wires a behaviour's fields after making it, and may show or move
// other objects in between: nothing is created before the build is over.
class ReadsFieldAtStart : public Behaviour {
 public:
  void Start() override { seen = field; }
  int field = 0, seen = -1;
};

TEST(Lifecycle, ShowingOrMovingObjectsDuringABuildCreatesNothingYet) {
  for (bool level : {false, true}) {
    Engine e;
    auto build = [](Object& root) {
      Engine& en = root.engine();
      auto& r = root.Add<ReadsFieldAtStart>();
      Object& a = en.Create("a", &root);
      a.SetActive(false);
      a.SetActive(true);
      en.Create("b", &root).SetParent(&a);
      r.field = 42;
    };
    ReadsFieldAtStart* r = nullptr;
    if (level) {
      e.RegisterLevel("L", [&](Engine& en) {
        Object& root = en.Create("root");
        build(root);
        r = root.Get<ReadsFieldAtStart>();
      });
      e.LoadLevelNow("L");
    } else {
      r = e.Instantiate(MakeTemplate("t", build))->Get<ReadsFieldAtStart>();
    }
    EXPECT_EQ(r->seen, 42) << (level ? "level" : "template");
  }
}

// Shows a hidden panel from its Awake, as a scene that opens a panel at once.
class Opener : public Behaviour {
 public:
  void Awake() override { engine().Find("holder")->Find("Panel")->SetActive(true); }
};
// Hides its own object in Awake, as a panel that starts closed.
class HidesItself : public Behaviour {
 public:
  void Awake() override { gameObject().SetActive(false); }
};

// Uses, in its Start, what the behaviour on "bridge" found in its Awake.
class UsesBridge : public Behaviour {
 public:
  void Start() override { sawTarget = bool(engine().Find("bridge")->Get<Wirer>()->target); }
  bool sawTarget = false;
};

TEST(Lifecycle, AwakesThatShowOrHideObjectsKeepTheBatchOrder) {
  Engine e;
  std::vector<std::string> j;
  e.RegisterLevel("L", [&j](Engine& en) {
    en.Create("Director");
    Object& holder = en.Create("holder");
    Object& panel = en.Create("Panel", &holder);
    panel.SetActive(false);
    Object& user = en.Create("user", &panel);
    user.Add<UsesBridge>();
    user.Add<Probe>(&j);
    en.Create("opener").Add<Opener>();
    en.Create("bridge").Add<Wirer>();  // wires after the opener showed the panel
    Object& closed = en.Create("closed");
    closed.Add<HidesItself>();
    en.Create("inside", &closed).Add<Probe>(&j);
  });
  e.LoadLevelNow("L");
  Obj user = e.Find("user");
  EXPECT_TRUE(user->Get<UsesBridge>()->sawTarget);
  EXPECT_EQ(j, (std::vector<std::string>{"user:awake", "user:start"}));  // nothing of the closed panel
  e.roots().back()->SetActive(true);
  EXPECT_EQ(j.back(), "inside:start");
}

class SelfRemover : public Behaviour {
 public:
  void Update() override {
    ++updates;
    engine().Destroy(&gameObject());
  }
  int updates = 0;
};
class Watcher : public Behaviour {
 public:
  void Update() override { seen.push_back(bool(engine().Find("doomed"))); }
  std::vector<bool> seen;
};

TEST(Lifecycle, RemovalTakesEffectAtTheEndOfTheFrame) {
  Engine e;
  Object& doomed = e.Create("doomed");
  doomed.Add<SelfRemover>();
  Obj ref = doomed.ref();
  auto& w = e.Create("watcher").Add<Watcher>();  // ticks after the remover
  e.StepFrame();
  EXPECT_EQ(w.seen, std::vector<bool>{true});  // still there for the rest of the frame
  EXPECT_FALSE(ref);                           // gone once the frame ended
  e.StepFrame();
  EXPECT_EQ(w.seen, (std::vector<bool>{true, false}));
  e.Destroy(ref);  // removing what is gone is harmless
  e.StepFrame();
}

TEST(Schedule, FixedAndFrameTicksInterleaveOverAMinute) {
  struct Case {
    int frameRate;
    std::vector<int> pattern;  // fixed ticks in each of the first frames
  };
  for (const Case& c : {Case{60, {0, 1, 1, 1, 1, 1, 0, 1}}, Case{50, {1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.frameRate);
    Services s;
    s.frameRate = c.frameRate;
    Engine e(std::move(s));
    std::vector<std::string> j;
    auto& p = e.Create("p").Add<Probe>(&j);
    std::vector<int> pattern;
    for (int f = 0; f < c.frameRate * 60; ++f) {
      const int before = p.fixedUpdates;
      j.clear();
      e.StepFrame();
      if (pattern.size() < c.pattern.size()) pattern.push_back(p.fixedUpdates - before);
      // All fixed ticks owed come before the frame tick.
      ASSERT_EQ(j.back(), "p:update");
      ASSERT_EQ(std::count(j.begin(), j.end(), "p:update"), 1);
    }
    EXPECT_EQ(pattern, c.pattern);
    EXPECT_EQ(p.fixedUpdates, 50 * 60);
    EXPECT_EQ(p.updates, c.frameRate * 60);
  }
}

class DeltaRecorder : public Behaviour {
 public:
  void Update() override { frame = engine().deltaTime(); }
  void FixedUpdate() override { fixed = engine().deltaTime(); }
  float frame = 0, fixed = 0;
};

TEST(Schedule, DeltaTimeIsTheDurationOfTheTickBeingRun) {
  Engine e;
  auto& d = e.Create("d").Add<DeltaRecorder>();
  for (int i = 0; i < 3; ++i) e.StepFrame();
  EXPECT_FLOAT_EQ(d.fixed, 0.02f);
  EXPECT_FLOAT_EQ(d.frame, 1.0f / 60);
}

// A physics stand-in that reports a scripted step: an enter, then an exit.
class ScriptedContacts : public PhysicsBackend {
 public:
  void Add(Collider2D&) override {}
  void Remove(Collider2D&) override {}
  void Step(float, std::vector<Contact>& out) override {
    if (a && !done)
      out.insert(out.end(), {{Contact::Kind::TriggerEnter2D, a, b}, {Contact::Kind::TriggerExit2D, a, c}});
    done = true;
  }
  Collider2D *a = nullptr, *b = nullptr, *c = nullptr;
  bool done = false;
};
class ContactJournal : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& o) override { seen.push_back("enter " + o.gameObject().name); }
  void OnTriggerExit2D(Collider2D& o) override { seen.push_back("exit " + o.gameObject().name); }
  std::vector<std::string> seen;
};

TEST(Contacts, WithinATickExitsAreToldBeforeEnters) {
  Services s;
  auto physics = std::make_unique<ScriptedContacts>();
  ScriptedContacts& script = *physics;
  s.physics = std::move(physics);
  Engine e(std::move(s));
  Object& icon = e.Create("icon");
  auto& journal = icon.Add<ContactJournal>();
  script.a = &icon.Add<BoxCollider2D>(Vec2{10, 10}, true);
  script.b = &e.Create("next").Add<BoxCollider2D>(Vec2{10, 10}, true);
  script.c = &e.Create("previous").Add<BoxCollider2D>(Vec2{10, 10}, true);
  for (int i = 0; i < 3; ++i) e.StepFrame();
  EXPECT_EQ(journal.seen, (std::vector<std::string>{"exit previous", "enter next"}));
}

// The engine keeps each object's state in the scene as it goes; whatever is
// shown, hidden, made or moved, it must be what walking up the parents says,
// and a behaviour under an object that comes into the scene is created.
TEST(Objects, ActiveInTheSceneAndLeavingFollowEveryShowHideMoveRemovalAndNewChild) {
  Engine e;
  std::vector<Object*> all;
  for (int i = 0; i < 4; ++i) all.push_back(&e.Create("root" + std::to_string(i)));
  auto walked = [](const Object* o) {
    for (; o; o = o->parent())
      if (!o->activeSelf()) return false;
    return true;
  };
  auto going = [](const Object* o) {
    for (; o; o = o->parent())
      if (o->removing()) return true;
    return false;
  };
  std::uint32_t x = 12345;  // a fixed sequence of steps, the same every run
  auto next = [&x](std::size_t n) {
    x = x * 1664525u + 1013904223u;
    return std::size_t(x >> 8) % n;
  };
  for (int step = 0; step < 2000; ++step) {
    Object* o = all[next(all.size())];
    switch (next(5)) {
      case 0: o->SetActive(!o->activeSelf()); break;
      case 1: o->SetParent(next(5) == 0 ? nullptr : all[next(all.size())], next(2) == 0); break;
      case 2:
        if (all.size() < 40) {
          Object& c = e.Create("child", o);
          if (next(3) == 0) c.Add<Probe>(nullptr);
          all.push_back(&c);
        }
        break;
      case 3: o->SetActive(true); break;
      case 4:
        if (next(8) == 0) e.Destroy(o);
        break;
    }
    for (const Object* a : all) {
      ASSERT_EQ(a->activeInHierarchy(), walked(a)) << "step " << step << ": " << a->name;
      ASSERT_EQ(a->leaving(), going(a)) << "step " << step << ": " << a->name;
    }
    // What is leaving goes with the frame.
    std::erase_if(all, [&](const Object* a) { return going(a); });
    e.StepFrame();
    if (all.size() < 4) all.push_back(&e.Create("root"));
    for (const Object* a : all) {
      if (auto* p = a->Get<Probe>(); p && walked(a)) {
        ASSERT_TRUE(p->created()) << "step " << step;
      }
    }
  }
}

int levelStatic = 0;  // stands for the game's few process-wide statics

TEST(Levels, LoadAtTheEndOfTheFrameDiscardsTheOldLevel) {
  Engine e;
  e.RegisterLevel("A", [](Engine& en) { en.Create("fromA"); });
  e.RegisterLevel("B", [](Engine& en) { en.Create("fromB"); });
  ASSERT_TRUE(e.LoadLevelNow("A"));
  Obj a = e.Find("fromA");
  levelStatic = 7;
  e.LoadLevel("B");
  EXPECT_TRUE(e.Find("fromA"));  // not before the frame ends
  e.StepFrame();
  EXPECT_FALSE(a);
  EXPECT_TRUE(e.Find("fromB"));
  EXPECT_EQ(e.levelName(), "B");
  EXPECT_EQ(levelStatic, 7);
  EXPECT_FALSE(e.LoadLevelNow("missing"));
  EXPECT_EQ(e.logLines().back(), "no level named \"missing\"");
  EXPECT_TRUE(e.Find("fromB"));
}

class Counter : public Behaviour {
 public:
  void Awake() override {
    Expose("Ping", [this] { ++pings; });
  }
  int pings = 0;
};

TEST(Animation, ClipEventCallsTheBoundOperationExactlyOnce) {
  Engine e;
  Object& o = e.Create("overlay");
  Object& cover = e.Create("cover", &o);
  cover.Add<Image>();
  auto& counter = o.Add<Counter>();
  auto clip = std::make_shared<Clip>();
  clip->length = 0.5f;
  clip->events = {{0.25f, "Ping"}};
  clip->tracks = {{"cover", Clip::Property::Shown, {{0, {0}}, {0.25f, {1}}}},
                  {"cover", Clip::Property::Tint, {{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 1, 1}}}}};
  auto ctl = std::make_shared<AnimController>();
  ctl->params = {{AnimController::Param::Type::Bool, "IsInter", 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"Cover", clip, 1}};
  ctl->transitions = {{"Idle", "Cover", {{"IsInter", AnimController::Condition::Op::True}}, -1},
                      {"Cover", "Idle", {{"IsInter", AnimController::Condition::Op::False}}, -1}};
  auto& anim = o.Add<Animator>();
  anim.controller = ctl;
  e.StepFrame();
  EXPECT_EQ(anim.state(), "Idle");
  anim.SetBool("IsInter", true);
  for (int i = 0; i < 120; ++i) e.StepFrame();  // well past the clip's end
  EXPECT_EQ(anim.state(), "Cover");
  EXPECT_EQ(counter.pings, 1);
  EXPECT_TRUE(cover.activeSelf());
  EXPECT_FLOAT_EQ(cover.Get<Image>()->color.a, 1);
  anim.SetBool("IsInter", false);
  e.StepFrame();
  anim.SetBool("IsInter", true);
  for (int i = 0; i < 60; ++i) e.StepFrame();
  EXPECT_EQ(counter.pings, 2);  // once per play
}

TEST(Animation, TriggerIsConsumedByTheTransitionItFires) {
  Engine e;
  Object& o = e.Create("banner");
  auto clip = std::make_shared<Clip>();
  clip->length = 0.1f;
  auto ctl = std::make_shared<AnimController>();
  ctl->params = {{AnimController::Param::Type::Trigger, "ChangeStatus", 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"Show", clip, 1}};
  ctl->transitions = {{"*", "Show", {{"ChangeStatus", AnimController::Condition::Op::Trigger}}, -1},
                      {"Show", "Idle", {}, 1}};
  auto& anim = o.Add<Animator>();
  anim.controller = ctl;
  anim.SetTrigger("ChangeStatus");
  e.StepFrame();
  EXPECT_EQ(anim.state(), "Show");
  EXPECT_EQ(anim.GetInteger("ChangeStatus"), 0);
  for (int i = 0; i < 10; ++i) e.StepFrame();
  EXPECT_EQ(anim.state(), "Idle");  // played out, and nothing re-triggers it
}

// Ends its scene (removes the scene's root) at its first fixed tick.
class SceneEnder : public Probe {
 public:
  using Probe::Probe;
  void FixedUpdate() override {
    Probe::FixedUpdate();
    if (fixedUpdates == 1) engine().Destroy(gameObject().parent());
  }
};

// Notes the animation event "Ping" in a journal that outlives it.
class PingNote : public Behaviour {
 public:
  explicit PingNote(std::vector<std::string>* journal) : journal_(journal) {}
  void Awake() override {
    Expose("Ping", [this] { journal_->push_back("ping"); });
  }

 private:
  std::vector<std::string>* journal_;
};

TEST(Lifecycle, AnObjectOnItsWayOutIsCalledNoMoreInItsFrame) {
  // A slow frame of ten fixed ticks whose first ends the scene: nothing in
  // the scene ticks, animates or is tapped again, while the rest runs on.
  Engine e;
  std::vector<std::string> journal;
  Object& scene = e.Create("scene");
  e.Create("ender", &scene).Add<SceneEnder>(&journal);
  e.Create("later", &scene).Add<Probe>(&journal);  // ticks after the ender
  Object& face = e.Create("face", &scene);
  face.Add<PingNote>(&journal);
  auto clip = std::make_shared<Clip>();
  clip->length = 0.05f;
  clip->events = {{0, "Ping"}};
  auto ctl = std::make_shared<AnimController>();
  ctl->states = {{"Loop", clip, 1}};
  ctl->transitions = {{"Loop", "Loop", {}, 1}};
  face.Add<Animator>().controller = ctl;
  auto& stays = e.Create("stays").Add<Probe>(nullptr);
  e.Settle();
  journal.clear();
  e.StepFrameSeconds(0.2);
  EXPECT_EQ(journal, std::vector<std::string>{"ender:fixed"});
  EXPECT_EQ(stays.fixedUpdates, 10);
  EXPECT_EQ(stays.updates, 1);
  EXPECT_FALSE(e.Find("scene"));

  // Two taps in one frame on a button that ends its scene: the second finds
  // the scene already on its way out.
  Object& next = e.Create("next");
  next.Add<Canvas>();
  Object& leave = e.Create("leave", &next);
  leave.Add<Image>().size = {100, 50};
  int clicks = 0;
  leave.Add<Button>().onClick.push_back([&] {
    ++clicks;
    e.Destroy(&next);
  });
  e.Tap({0, 0});
  e.Tap({0, 0});
  e.StepFrame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(e.Find("next"));
}

TEST(Threads, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
  Engine e;
  const auto main = std::this_thread::get_id();
  std::atomic<bool> ran{false};
  std::thread::id ranOn;
  std::thread t([&] { e.Post([&] { ranOn = std::this_thread::get_id(), ran = true; }); });
  t.join();
  EXPECT_FALSE(ran);
  e.StepFrame();
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, main);
}

TEST(Pointer, ClickDragAndSliderReachTheirHandlers) {
  Engine e;
  Object& canvas = e.Create("canvas");
  canvas.Add<Canvas>();
  Object& button = e.Create("button", &canvas);
  button.localPosition = {-200, 0};
  button.Add<Image>().size = {100, 50};
  int clicks = 0;
  button.Add<Button>().onClick.push_back([&] { ++clicks; });
  Object& label = e.Create("label", &button);  // a child without a handler
  label.Add<Image>().size = {40, 20};

  Object& icon = e.Create("icon", &canvas);
  icon.localPosition = {200, 0};
  icon.Add<Image>().size = {60, 60};
  auto& h = icon.Add<PointerHandler>();
  std::vector<std::string> events;
  h.onDown = [&](const PointerEvent&) { events.push_back("down"); };
  h.onBeginDrag = [&](const PointerEvent&) { events.push_back("begin"); };
  h.onDrag = [&](const PointerEvent& ev) { events.push_back("drag" + std::to_string(int(ev.position.x))); };
  h.onEndDrag = [&](const PointerEvent&) { events.push_back("end"); };
  h.onClick = [&](const PointerEvent&) { events.push_back("click"); };

  Object& sl = e.Create("slider", &canvas);
  sl.localPosition = {0, -200};
  auto& slider = sl.Add<Slider>();
  float reported = -1;
  slider.onValueChanged = [&](float v) { reported = v; };

  e.Tap({-200, 0});  // through the child to the button
  e.Tap({-100, 0});  // beside it
  e.StepFrame();
  EXPECT_EQ(clicks, 1);

  e.PointerDown({200, 0});
  e.PointerMove({203, 0});  // within the drag threshold
  e.PointerMove({260, 10});
  e.PointerUp({260, 10});
  e.StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "drag260", "end"}));
  events.clear();
  e.Tap({200, 0});
  e.StepFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "click"}));

  e.Tap({75, -200});  // three quarters along a 300-wide slider
  e.StepFrame();
  EXPECT_NEAR(slider.value, 0.75f, 1e-4);
  EXPECT_NEAR(reported, 0.75f, 1e-4);
}

TEST(Drawing, HiddenThingsAreNotDrawnAndMirroredSpritesFlip) {
  Engine e;
  Object& cam = e.Create("cam");
  cam.Add<Camera>();
  Object& figure = e.Create("figure");
  figure.localPosition = {100, 0};
  figure.localEulerAngles = {0, 180, 0};
  figure.Add<Image>().size = {50, 80};
  Object& hidden = e.Create("hidden");
  hidden.Add<Image>();
  hidden.SetActive(false);
  DrawList list;
  e.BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& d = list.items[0];
  EXPECT_TRUE(d.flipX);
  EXPECT_NEAR(d.angle, 0, 1e-3);
  EXPECT_NEAR(d.x, 640 + 100 - 25, 1e-3);
  EXPECT_NEAR(d.y, 360 - 40, 1e-3);
  EXPECT_NEAR(d.w, 50, 1e-3);
}

TEST(Pointer, HandlersMayRebindThemselvesAndHiddenOrShrunkThingsBehave) {
  Engine e;
  Object& canvas = e.Create("canvas");
  canvas.Add<Canvas>();
  Object& once = e.Create("once", &canvas);
  once.Add<Image>().size = {100, 100};
  auto& h = once.Add<PointerHandler>();
  int calls = 0;
  h.onClick = [&](const PointerEvent&) {
    ++calls;
    h.onClick = [&](const PointerEvent&) { calls += 10; };  // a one-shot handler
  };
  e.Tap({0, 0});
  e.Tap({0, 0});
  e.StepFrame();
  EXPECT_EQ(calls, 11);

  // An operation that exposes more operations while it runs.
  auto& counter = e.Create("ops").Add<Counter>();
  counter.Expose("Grow", [&] {
    for (int i = 0; i < 20; ++i) counter.Expose("More", [] {});
  });
  e.StepFrame();
  EXPECT_TRUE(counter.Call("Grow"));

  // Scaled to nothing: not tapped where it would be at full size.
  once.localScale = {0, 0, 1};
  e.Tap({0, 0});
  e.StepFrame();
  EXPECT_EQ(calls, 11);

  // A button hidden while held is not drawn pressed when it comes back.
  Object& b = e.Create("button", &canvas);
  b.localPosition = {300, 0};
  b.Add<Image>().size = {100, 50};
  auto& button = b.Add<Button>();
  e.PointerDown({300, 0});
  e.StepFrame();
  EXPECT_TRUE(button.pressed);
  b.SetActive(false);
  e.PointerUp({300, 0});
  e.StepFrame();
  b.SetActive(true);
  EXPECT_FALSE(button.pressed);
}

// A long headless run keeps what tests read of its sounds and log lines,
// and no more: the latest in order, and the counts since the start.
TEST(HeadlessRecord, SoundsAndLogLinesStayBoundedOverALongRun) {
  Engine e;
  RecordingAudio audio;
  const ClipRef step = RenderSound("step", SoundRecipe{});
  const ClipRef door = RenderSound("door", SoundRecipe{});
  const std::size_t plays = 3 * RecordingAudio::kKept + 5;
  for (std::size_t i = 0; i < plays; ++i) audio.Play(i % 3 ? step : door, float(i));
  EXPECT_EQ(audio.played.size(), RecordingAudio::kKept);
  EXPECT_EQ(audio.total, plays);
  EXPECT_EQ(audio.Count("door") + audio.Count("step"), plays);
  EXPECT_EQ(audio.Count("door"), (plays + 2) / 3);
  EXPECT_EQ(audio.Count("never"), 0u);
  EXPECT_EQ(audio.played.back().volume, float(plays - 1));
  EXPECT_EQ(audio.played.front().volume, float(plays - RecordingAudio::kKept));

  const std::size_t lines = 2 * Engine::kKeptLogLines + 3;
  for (std::size_t i = 0; i < lines; ++i) e.Log(std::to_string(i));
  EXPECT_EQ(e.logLines().size(), Engine::kKeptLogLines);
  EXPECT_EQ(e.linesLogged(), lines);
  EXPECT_EQ(e.logLines().back(), std::to_string(lines - 1));
}

}  // namespace
}  // namespace fr
