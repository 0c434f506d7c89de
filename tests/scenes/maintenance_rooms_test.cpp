// The maintenance wing's two rooms: the emergency stop and the sharp vent.
#include <gtest/gtest.h>

#include "scenes/emergency_stop.h"
#include "scenes/sharp_vent.h"
#include "tests/scenes/scene_rig.h"

namespace fr::test {
namespace {

TEST(EmergencyStop, StopsTheMachineOnce) {
  SceneRig rig;
  EmergencyStop* stop = nullptr;
  rig.Show([&](Object& root) {
    Engine& e = root.engine();
    stop = &root.Add<EmergencyStop>();
    stop->hazard = e.Create("Grid", &root).ref();
    Object& done = e.Create("Interacted", &root);
    // Hidden at the start, so that finding it active later can only be Stop's doing.
    done.SetActive(false);
    stop->Interacted = done.ref();
    stop->stopClip = NamedClip("lever");
  });
  stop->Stop();
  // The second call must change nothing: the lever sound is counted below because the two objects
  // would look the same after two stops.
  stop->Stop();
  EXPECT_FALSE(stop->hazard->activeSelf());
  EXPECT_TRUE(stop->Interacted->activeSelf());
  EXPECT_EQ(rig.Played("lever"), 1);
}

TEST(SharpVent, CutsThePlayerOnTheWayThroughOnce) {
  SceneRig rig;
  SharpVent* vent = nullptr;
  rig.Show([&](Object& root) {
    Engine& e = root.engine();
    vent = &root.Add<SharpVent>();
    vent->grate = e.Create("Grate", &root).ref();
    Object& done = e.Create("Interacted", &root);
    done.SetActive(false);
    vent->Interacted = done.ref();
  });
  vent->Squeeze();
  // The cut takes BloodStatus from -1, not bleeding, to 0 at once, with no frame in between.
  EXPECT_EQ(rig.stats().BloodStatus, 0);
  vent->Squeeze();  // a second cut while bleeding would kill
  EXPECT_EQ(rig.outcome(), Outcome::Running);
  EXPECT_FALSE(vent->grate->activeSelf());
}

}  // namespace
}  // namespace fr::test
