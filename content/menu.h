// The menu level "Menu": the launch screen with the start, shop and
// settings buttons, the settings panel, the shop panel with its reward
// offer, the consent panel and the exit prompt.
#pragma once

#include <functional>

#include "platform/engine.h"

namespace fr {

class Ads_controller;
class Shop_controller;
class settings_controller;
class gdpr;
class Menu_Interfaces;

void BuildMenu(Engine& engine);

// The panels, each under `canvas`, hidden until opened. Names of what the
// tests and the screens reach.
namespace menu {
inline constexpr const char* kStart = "StartButton";
inline constexpr const char* kShopButton = "ShopButton";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kShop = "ShopPanel";
inline constexpr const char* kReward = "RewardOffer";
inline constexpr const char* kSettings = "SettingsPanel";
inline constexpr const char* kConsent = "ConsentPanel";
inline constexpr const char* kExit = "ExitPrompt";
}  // namespace menu

// The settings panel's widgets, filled into the screen's behaviour (which
// lives on an object that is always there: it also detects the language at
// the first launch and sets the menu's prompts).
Object& BuildSettingsPanel(Object& canvas, settings_controller& settings, Menu_Interfaces& panels);
// The shop panel with its three figures and the reward offer.
// `onWorn` runs after every press that may change a worn hat (buy, wear,
// close), for figures outside the shop that wear it.
Object& BuildShopPanel(Object& canvas, Ads_controller& ads, Menu_Interfaces& panels,
                       std::function<void()> onWorn = {});
// The consent panel; the consent behaviour sits on `owner`.
Object& BuildConsentPanel(Object& canvas, gdpr& consent);

}  // namespace fr
