// The menu level: a dark facility hall with the title, the start button and
// its fade, the shop and settings buttons, and the exit prompt.
#include "content/menu.h"

#include "content/ambience.h"
#include "content/facility_kit.h"
#include "content/kit.h"
#include "items/hat_initialize.h"
#include "lang/settings_controller.h"
#include "run/menu_interfaces.h"
#include "run/saved_state.h"
#include "run/start_game.h"
#include "shop/ads_controller.h"
#include "shop/gdpr.h"
#include "shop/shop_controller.h"

namespace fr {

namespace {

const kit::Texts kShopText = {"Shop",     "Магазин", "Sklep",  "商店", "Shop",
                              "Boutique", "Negozio", "Tienda", "Loja"};
const kit::Texts kSettingsText = {"Settings",   "Настройки",    "Ustawienia", "设置",         "Einstellungen",
                                  "Paramètres", "Impostazioni", "Ajustes",    "Configurações"};
const kit::Texts kCancel = {"Back",   "Назад",    "Wróć",   "返回",  "Zurück",
                            "Retour", "Indietro", "Volver", "Voltar"};
const kit::Texts kTagline = {
    "Test subject. Find the way out.",    "Подопытный. Найди выход.",
    "Obiekt testowy. Znajdź wyjście.",    "实验对象。找到出口。",
    "Versuchsperson. Finde den Ausgang.", "Sujet de test. Trouve la sortie.",
    "Soggetto di prova. Trova l'uscita.", "Sujeto de prueba. Encuentra la salida.",
    "Cobaia. Encontre a saída.",
};

// An icon button with a caption under it.
Object& IconButton(Object& parent, const std::string& name, std::string_view icon, const kit::Texts& caption,
                   Vec2 at, std::function<void()> onClick) {
  Object& b = kit::Sprite(parent, name, "ui_button", at, {250, 80}, 40);
  b.Add<Button>().onClick.push_back(std::move(onClick));
  kit::Sprite(b, "Icon", icon, {-80, 0}, {60, 60});
  kit::Label(b, "Label", caption, {35, 0}, {150, 60}, 30, kit::kAmber);
  return b;
}

}  // namespace

void BuildMenu(Engine& e) {
  // First of all: the saved values, read as the game reads them.
  e.Create("SavedState").Add<SavedState>();
  e.Create("Camera").Add<Camera>();
  Object& ui = e.Create("MenuCanvas");
  ui.Add<Canvas>().order = 10;
  // The calm bed of the menu.
  BuildMenuAmbience(ui);

  // First of all: the settings screen's behaviour picks the language at the
  // very first launch before any label of the menu takes its text.
  Object& settingsObj = e.Create("Settings", &ui);
  settingsObj.Add<AudioSource>();
  auto& settings = settingsObj.Add<settings_controller>();
  Object& adsObj = e.Create("Ads", &ui);
  adsObj.Add<AudioSource>();
  auto& ads = adsObj.Add<Ads_controller>();

  kit::Sprite(ui, "Background", "bg_corridor", {0, 0}, {kDesignWidth, kDesignHeight});
  kit::Panel(ui, "Shade", {0.02f, 0.02f, 0.03f, 0.55f}, {0, 0}, {kDesignWidth, kDesignHeight});
  kit::Sprite(ui, "Emblem", "emblem", {0, 205}, {150, 150});
  kit::FixedLabel(ui, "Title", "FACILITY RUN", {0, 85}, {900, 90}, 76, kit::kInk);
  kit::Label(ui, "Tagline", kTagline, {0, 25}, {900, 44}, 28, {0.7f, 0.74f, 0.7f, 1});
  // The player's figure, in the hat it wears in the game.
  Object& subject = kit::Sprite(ui, "Subject", "subject", {-470, -150}, {150, 300});
  Ref<Hat_initialize> menuHat = RefOf<Hat_initialize>(&facility::Hat(subject, "classD", {150, 300}));

  // Small in a corner, above the menu's panels: the word that progress
  // cannot be saved.
  Object& noticeCanvas = e.Create("NoticeCanvas");
  noticeCanvas.Add<Canvas>().order = 40;
  kit::CannotSaveNotice(noticeCanvas);

  Object& fadeCanvas = e.Create("FadeCanvas");
  fadeCanvas.Add<Canvas>().order = 100;
  // The start button's fade: black comes up over everything, then the game
  // level loads.
  auto& fadeAnim = kit::FadeToBlack(fadeCanvas, "Fade", "toBlack", 0.6f, "Load_menu");
  Object& fade = fadeAnim.gameObject();
  fade.Add<AudioSource>();
  auto& start = fade.Add<StartGame>();
  start.toBlack_anim = fadeAnim.ref(&fadeAnim);
  start.beep = kit::Sound("menu_start");

  Ref<StartGame> startRef = start.ref(&start);
  Object& startButton = kit::Sprite(ui, menu::kStart, "ui_button", {0, -90}, {560, 120}, 40);
  startButton.Add<Button>().onClick.push_back([startRef] {
    if (startRef) startRef->StartUp();
  });
  Object& prompt = kit::FixedLabel(startButton, "Label", "", {0, 0}, {500, 84}, 40, kit::kAmber);
  start.startText = RefOf<Text>(&prompt);
  settings.gameStartText = start.startText;

  Object& buttons = e.Create("MenuButtons", &ui);
  buttons.Add<AudioSource>();
  auto& panels = buttons.Add<Menu_Interfaces>();
  panels.actionFX = kit::Sound("menu_action");
  panels.settings = settings.ref(&settings);
  Ref<Menu_Interfaces> panelsRef = panels.ref(&panels);

  // The power button brings the exit prompt up; under the panels, which
  // cover it while they are open.
  auto exitHolder = std::make_shared<Obj>();
  Object& power = kit::Sprite(ui, "PowerButton", "menu_power", {580, 300}, {76, 76}, 40);
  power.Add<Button>().onClick.push_back([exitHolder] {
    if (*exitHolder) (*exitHolder)->SetActive(true);
  });

  // Panels, later in the tree so they draw above the launch screen.
  Object& shop = BuildShopPanel(ui, ads, panels, [menuHat] {
    if (menuHat) menuHat->Refresh();
  });
  Object& settingsPanel = BuildSettingsPanel(ui, settings, panels);
  // The shop and the settings may be open at once: their two buttons are
  // drawn above both panels (whose shades take every other tap), at the
  // bottom where neither panel has a control. The consent panel and the
  // exit prompt still cover them.
  buttons.SetSiblingIndex(ui.children().size());
  Object& consentObj = e.Create("Consent", &ui);
  auto& consent = consentObj.Add<gdpr>();
  BuildConsentPanel(ui, consent);
  settings.gdprObject = consent.gdprUI;
  panels.shopObject = shop.ref();
  panels.settingsObject = settingsPanel.ref();

  Ref<Shop_controller> shopRef = RefOf<Shop_controller>(&shop);
  IconButton(buttons, menu::kShopButton, "menu_cart", kShopText, {-140, -300}, [panelsRef, shopRef] {
    if (!panelsRef) return;
    panelsRef->shopAction();
    // Every opening sets the shop's texts up once (and counts it).
    if (shopRef && shopRef->gameObject().activeSelf()) shopRef->SetUpTranslation();
  });
  IconButton(buttons, menu::kSettingsButton, "menu_gear", kSettingsText, {140, -300}, [panelsRef] {
    if (panelsRef) panelsRef->settingsAction();
  });

  // The exit prompt: the power button or the back key brings it up; its
  // button quits the program.
  Object& exitPrompt =
      kit::Panel(ui, menu::kExit, {0.01f, 0.01f, 0.02f, 0.75f}, {0, 0}, {kDesignWidth, kDesignHeight});
  exitPrompt.Add<Button>();  // takes the taps around the prompt
  kit::Sprite(exitPrompt, "Plate", "ui_panel", {0, 0}, {620, 300});
  Engine* engine = &e;
  Object& quit = kit::Sprite(exitPrompt, "Quit", "ui_button", {0, 40}, {480, 100}, 40);
  quit.Add<Button>().onClick.push_back([engine] { engine->Quit(); });
  Object& exitLabel = kit::FixedLabel(quit, "Label", "", {0, 0}, {430, 70}, 34, kit::kDanger);
  settings.exitText = RefOf<Text>(&exitLabel);
  Obj exitRef = exitPrompt.ref();
  kit::TextButton(exitPrompt, "Back", kCancel, {0, -80}, {260, 80}, [exitRef] {
    if (exitRef) exitRef->SetActive(false);
  });
  exitPrompt.SetActive(false);
  *exitHolder = exitRef;
  ui.Add<KeyHandler>().onBack = [exitRef] {
    if (exitRef) exitRef->SetActive(!exitRef->activeSelf());
  };
}

}  // namespace fr
