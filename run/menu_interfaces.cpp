/*
 * Both buttons play the same clip through one audio source and flip their panel's own active flag,
 * so no separate open state is kept.
 */
#include "run/menu_interfaces.h"

#include "lang/settings_controller.h"

namespace fr {

void Menu_Interfaces::Awake() {
  // An existing source is reused; adding one otherwise lets both actions use the pointer
  // unchecked.
  audioSource = gameObject().Get<AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
}

void Menu_Interfaces::shopAction() {
  if (actionFX) audioSource->PlayOneShot(actionFX, 1.0f);
  if (shopObject) shopObject->SetActive(!shopObject->activeSelf());
}

void Menu_Interfaces::settingsAction() {
  if (settings) settings->Sterted_Transperency();
  if (actionFX) audioSource->PlayOneShot(actionFX, 1.0f);
  if (settingsObject) settingsObject->SetActive(!settingsObject->activeSelf());
}

}  // namespace fr
