// Scenes decided on a fixed tick end once, also when a slow frame of the
// desktop carries several fixed ticks before the scene is removed at the
// frame's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "scenes/code_door.h"
#include "scenes/controll096.h"
#include "scenes/controll409.h"
#include "scenes/corridor_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/goven_controller.h"
#include "scenes/terminal_079.h"
#include "scenes/wire_cut.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

// Every end, door opened or player killed, is logged once by the director.
long Ends(const SceneRig& rig) {
  const auto& log = rig.engine().logLines();
  return rig.gm().ToUnikal + std::count(log.begin(), log.end(), "Ads must show");
}

TEST(SceneEnd, ASlowFrameStillEndsTheSceneOnce) {
  struct Case {
    const char* what;
    std::function<void(Object&)> build;
    Outcome outcome = Outcome::Ended;
    // What must rise by exactly one in the slow frame.
    std::function<long(const SceneRig&)> once = [](const SceneRig& rig) { return long(rig.gm().ToUnikal); };
  };
  auto codeDoor = [](bool written) {
    return [written](Object& r) {
      auto& c = r.Add<CodeDoor_Controller>();
      c.manager = RefOf<GetManager>(&r);
      c.codeShowed = true;
      c.codeWritten = written;
      c.wTimer = CodeDoor_Controller::kTypingTicks;
    };
  };
  auto wireBox = [](bool cut, int wire) {
    return [cut, wire](Object& r) {
      auto& w = r.Add<Wire_cut>();
      w.manager = RefOf<GetManager>(&r);
      w.isCuted = cut;
      w.wireNumber = wire;
      w.timer = cut ? 150 : 600;
    };
  };
  auto door079 = [](bool used) {
    return [used](Object& r) {
      auto& d = r.Add<enter079>();
      d.timer = 0;
      if (used)
        d.Interacted = r.engine().Create("Used", &r).ref();
      else
        d.time = enter079::kPassByTicks;
    };
  };
  auto story = [](const SceneRig& rig) { return long(rig.d.story().Story1Status); };
  const Case cases[] = {
      {"qor-096", [](Object& r) { r.Add<controll096>().GetManager = RefOf<GetManager>(&r); }},
      {"qor-409", [](Object& r) { r.Add<controll409>().GetManager = RefOf<GetManager>(&r); }},
      {"power room",
       [](Object& r) {
         auto& p = r.Add<Energy_controller>();
         p.manager = RefOf<GetManager>(&r);
         p.timer = Energy_controller::kTimeLimit;
         p.isAccess = true;
       }},
      {"camera room",
       [](Object& r) {
         auto& g = r.Add<Goven_Controller>();
         g.manager = RefOf<GetManager>(&r);
         g.cameraDisabled = true;
         g.step = 2;
       }},
      {"corridor",
       [](Object& r) {
         auto& c = r.Add<Corridor_controller>();
         c.manager = RefOf<GetManager>(&r);
         c.step = 3;
         c.eyes = r.engine().Create("Eyes", &r).ref();
       }},
      {"code door opened", codeDoor(true)},
      {"code door too slow", codeDoor(false), Outcome::Died, Ends},
      {"wire box opened", wireBox(true, Wire_cut::kOpeningWire)},
      {"wire box jammed", wireBox(true, 0), Outcome::Died, Ends},
      {"wire box too slow", wireBox(false, 0), Outcome::Died, Ends},
      {"qor-079's door passed by", door079(false)},
      {"qor-079's door shut", door079(true), Outcome::Ended, story},
      {"qor-079's door opened", door079(true), Outcome::Ended, story},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SceneRig rig;
    // The door of qor-079 shuts at the first step of the story and lets the
    // player in later on.
    rig.d.story().Story1Status = std::string(k.what) == "qor-079's door opened" ? 2 : 1;
    rig.Show(k.build);
    const long before = k.once(rig);
    rig.engine().StepFrameSeconds(0.1);  // five fixed ticks in one frame
    EXPECT_EQ(rig.outcome(), k.outcome);
    EXPECT_EQ(k.once(rig), before + 1);
  }
}

}  // namespace
}  // namespace fr::test
