// The story line: three visits to qor-079's door (the terminal, then the
// door shut in the player's face, then the terminal again with a level 3
// card, reached through the way down to level 3), the warhead room that may
// come at any later step, and the gates and endings once the line is done.
#include "content/story_line.h"

#include "content/endings.h"
#include "content/facility_scenes.h"
#include "content/gates.h"
#include "content/rooms.h"
#include "content/terminal.h"
#include "run/story_manager.h"

namespace fr::story_line {

void Fill(StoryManager& story) {
  const TemplateRef terminal = terminal::Dialog();
  const TemplateRef door = terminal::Door(terminal);
  // The third step is the way down to level 3: a level 3 keycard opens it,
  // and qor-079's door waits right behind it.
  story.Story1 = {door, door, facility::LevelThreeEntrance(door)};
  // The side door moves the story on by itself and leads straight to the
  // terminal, which leaves the story where it is: at steps 1 and 2 alike it
  // stands for one visit to qor-079.
  story.doorScene = rooms::DoorScene(terminal);
  story.alphaScene = gates::WarheadRoom();
  // Gate B stands in the list twice: it is the one way out that asks for a
  // card, and a player who kept one should meet it as often as the others.
  const TemplateRef gateB = gates::GateBEntrance(gates::GateBSequence());
  story.endingsAfterStory1 = {
      gateB,
      gateB,
      gates::TeslaGate(),
      endings::GateAEnding(0),
      endings::GateAEnding(1),
      endings::GateAEnding(2),
      endings::DoorEnding(),
  };
}

}  // namespace fr::story_line
