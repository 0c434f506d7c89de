/*
 * Gives a host object an Ambience component and fills in its sounds. For the game level, the three
 * lists become a table from scene name to bed, with the facility bed as the fallback for a name in
 * none of them. The menu gets the fallback alone.
 */
#include "content/ambience.h"

#include "content/kit.h"
#include "run/ambience.h"
#include "run/game_manager.h"

namespace fr {

namespace {

// The scenes by family; a scene not named here is one of the facility's
// rooms and gets its hum.
const char* const kChases[] = {"Qor106Chase", "Qor106Drag", "Qor049Chase",
                               "Qor173Chase", "EyesScene",  "SecureMinigame"};
const char* const kHazards[] = {"Qor012",    "Qor096", "Qor409",    "Screamer",  "GasCorridor",
                                "LaserGrid", "Hole",   "VentGrate", "TeslaGate", "WarheadRoom"};
const char* const kCalm[] = {"BreakScene", "DoorEnding", "GateAEnding0", "GateAEnding1", "GateAEnding2"};

}  // namespace

Ambience& BuildAmbience(Object& host, GameManager& director) {
  auto& a = host.Add<Ambience>();
  a.director = director.ref(&director);
  a.otherwise = kit::Sound("bed_facility");
  // The keys must equal the scene templates' names exactly; a misspelt one would get the facility
  // bed.
  for (const char* name : kChases) a.beds[name] = kit::Sound("bed_chase");
  for (const char* name : kHazards) a.beds[name] = kit::Sound("bed_hazard");
  for (const char* name : kCalm) a.beds[name] = kit::Sound("bed_calm");
  return a;
}

Ambience& BuildMenuAmbience(Object& host) {
  auto& a = host.Add<Ambience>();
  a.otherwise = kit::Sound("bed_calm");
  return a;
}

}  // namespace fr
