// The story line of the game level, from qor-079's door to the endings.
#pragma once

namespace fr {
class StoryManager;
}

namespace fr::story_line {

// Fills the story's scenes: the line itself, the side door, the warhead
// room and what comes once the line is done.
void Fill(StoryManager& story);

}  // namespace fr::story_line
