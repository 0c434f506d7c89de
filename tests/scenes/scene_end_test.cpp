// Scenes decided on a fixed tick end once, also when a slow frame of the
// desktop carries several fixed ticks before the scene is removed at the
// frame's end.
#include <gtest/gtest.h>

#include <functional>

#include "scenes/controll096.h"
#include "scenes/controll409.h"
#include "scenes/corridor_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/goven_controller.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

TEST(SceneEnd, ASlowFrameStillEndsTheSceneOnce) {
  struct Case {
    const char* what;
    std::function<void(Object&)> build;
  };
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
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SceneRig rig;
    rig.Show(k.build);
    const int before = rig.gm().ToUnikal;
    rig.engine().StepFrameSeconds(0.1);  // five fixed ticks in one frame
    EXPECT_EQ(rig.outcome(), Outcome::Ended);
    EXPECT_EQ(rig.gm().ToUnikal, before + 1);
  }
}

}  // namespace
}  // namespace fr::test
