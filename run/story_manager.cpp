#include "run/story_manager.h"

#include <string>

#include "run/game_manager.h"
#include "run/keys.h"
#include "run/stored_values.h"

namespace fr {

TemplateRef StoryManager::GetScene() {
  Random& rnd = engine().random();
  if (Story1Status == 1 || Story1Status == 2) {
    if (rnd.Range(0, 99) <= 18) return doorScene;
  } else if (Story1Status >= 3) {
    if (rnd.Range(0, 99) <= 35) return alphaScene;
  }
  if (Story1Status >= 0 && std::size_t(Story1Status) < Story1.size()) return Story1[std::size_t(Story1Status)];
  if (endingsAfterStory1.empty()) return nullptr;
  return endingsAfterStory1[std::size_t(rnd.Range(0, int(endingsAfterStory1.size()) - 1))];
}

void StoryManager::Save_StoryManager() {
  Prefs& p = engine().prefs();
  p.SetInt(keys::kRdc, rdc);
  p.SetInt(keys::kAlphaAccess, alphaAccess);
  p.SetInt(keys::kAlpha, alpha);
  p.SetInt(keys::kAlphaLaunched, alphaLaunched);
}

void StoryManager::Load_StoryManager() {
  rdc = ReadStoredInt(engine(), keys::kRdc);
  // The warhead's switches are on when they hold 1 and off otherwise: another
  // number would leave a lever that neither arms nor launches.
  alphaAccess = ReadStoredInt(engine(), keys::kAlphaAccess, 0, 1, 0);
  alpha = ReadStoredInt(engine(), keys::kAlpha, 0, 1, 0);
  alphaLaunched = ReadStoredInt(engine(), keys::kAlphaLaunched, 0, 1, 0);
}

void StoryManager::Ending() {
  if (edObject) edObject->SetActive(true);
  GameManager::isEnding = true;
  const int reward = ReadCoins(engine(), keys::kGetedCoins) + 40;
  if (rewardText) rewardText->text = std::to_string(reward);
  // The reward and the end of the run at once (the ending screen's `end`
  // clears the run again): killed in between, the next start would find the
  // run unsettled and pay its tally a second time.
  Prefs& p = engine().prefs();
  p.Together([&] {
    AddCoins(engine(), keys::kCoins, reward);
    p.SetInt(keys::kCode, 0);
    p.SetInt(keys::kGameStarted, keys::kNoRun);
    p.SetInt(keys::kGetedCoins, 0);
  });
}

}  // namespace fr
