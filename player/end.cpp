/*
 * Resets the run's three stored values in one batch when it starts.
 */
#include "player/end.h"

#include "run/keys.h"

namespace fr {

void end::Start() {
  Prefs& p = engine().prefs();
  p.Together([&] {
    p.SetInt(keys::kCode, 0);
    p.SetInt(keys::kGameStarted, keys::kNoRun);
    p.SetInt(keys::kGetedCoins, 0);
  });
}

}  // namespace fr
