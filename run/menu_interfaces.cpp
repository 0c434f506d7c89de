/*
 * Flips the shop or settings panel on each press, then passes the pair to InFront, which reorders
 * them only if the press opened one.
 */
#include "run/menu_interfaces.h"

#include "lang/settings_controller.h"

namespace fr {

void Menu_Interfaces::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  // Both actions use audioSource without a null check once actionFX is set, so one must exist from
  // here on.
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
}

void Menu_Interfaces::shopAction() {
  if (actionFX) audioSource->PlayOneShot(actionFX, 1.0f);
  if (shopObject) shopObject->SetActive(!shopObject->activeSelf());
  InFront(shopObject, settingsObject);
}

void Menu_Interfaces::settingsAction() {
  // Runs on closing as well as opening, before the panel's active state flips.
  if (settings) settings->Sterted_Transperency();
  if (actionFX) audioSource->PlayOneShot(actionFX, 1.0f);
  if (settingsObject) settingsObject->SetActive(!settingsObject->activeSelf());
  InFront(settingsObject, shopObject);
}

void Menu_Interfaces::InFront(const Obj& opened, const Obj& other) {
  // Both may be open at once: the one just opened comes over the other.
  if (!opened || !other || !opened->activeSelf() || opened->parent() != other->parent()) return;
  // Indices compare only under one parent, hence the check above. With opened at 1 and other at 3,
  // opened is set to 3; at 4 it stays.
  const std::size_t at = opened->siblingIndex(), above = other->siblingIndex();
  if (at < above) opened->SetSiblingIndex(above);
}

}  // namespace fr
