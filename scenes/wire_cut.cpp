/*
 * Runs one tick counter through two phases: the time to choose and, once a cut has reset it, the
 * wait before the outcome. Cut_Wire swaps the objects, shows the text and plays the sounds at
 * once. FixedUpdate holds the ending back and delivers it a single time.
 */
#include "scenes/wire_cut.h"

#include "lang/language.h"

namespace fr {

namespace {

const TextSet kBlocked = {
    "Door is blocked!",     "Дверь заблокирована!",       "Drzwi są zablokowane!",
    "门被堵住了!",          "Die Tür ist blockiert!",     "La porte est bloquée !",
    "La porta è bloccata!", "¡La puerta está bloqueada!", "A porta está bloqueada!",
};
const TextSet kOpen = {
    "Door is open",      "Дверь открыта",          "Drzwi są otwarte",
    "门是开着的",        "Tür ist offen",          "La porte est ouverte",
    "La porta è aperta", "La puerta está abierta", "A porta está aberta",
};

// The count must exceed this, so the ending comes on the 151st fixed tick after the cut.
constexpr int kAfterCutTicks = 150;

}  // namespace

void Wire_cut::Play(const ClipRef& clip) {
  if (auto* source = gameObject().Get<AudioSource>()) source->PlayOneShot(clip, 1.0f);
}

void Wire_cut::FixedUpdate() {
  ++timer;
  if (decided_) return;
  if (isCuted) {
    if (timer > kAfterCutTicks) {
      decided_ = true;
      if (wireNumber == kOpeningWire)
        manager->GameManager->EndScene();
      else
        manager->GameManager->EndGame();
    }
  } else if (timer > kTimeLimit) {
    decided_ = true;
    manager->GameManager->EndGame();
  }
}

// The first cut stands and later calls are ignored. The number indexes both arrays directly, so it
// has to be 0, 1 or 2.
void Wire_cut::Cut_Wire(int wire) {
  if (isCuted) return;
  Play(cutClip);
  wireNumber = wire;
  if (auto& w = wires[std::size_t(wire)]) w->SetActive(false);
  if (auto& c = cutedWires[std::size_t(wire)]) c->SetActive(true);
  isCuted = true;
  // Starts the wait from zero; a cut at tick 500 would otherwise count as waited out and end the
  // scene on the next tick.
  timer = 0;
  const bool opens = wire == kOpeningWire;
  SetText(engine().prefs(), sceneText.get(), opens ? kOpen : kBlocked);
  Play(opens ? openClip : blockClip);
}

}  // namespace fr
