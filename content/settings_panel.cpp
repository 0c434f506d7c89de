// The settings panel: three rows (language, initial scene, advertisement),
// each a tinted band with its name, two arrows and the value between them.
#include "content/kit.h"
#include "content/menu.h"
#include "lang/settings_controller.h"
#include "run/menu_interfaces.h"

namespace fr {

Object& BuildSettingsPanel(Object& canvas, settings_controller& s, Menu_Interfaces& panels) {
  Engine& e = canvas.engine();
  Object& shade =
      kit::Panel(canvas, menu::kSettings, {0.01f, 0.01f, 0.02f, 0.7f}, {0, 0}, {kDesignWidth, kDesignHeight});
  shade.Add<Button>();
  kit::Sprite(shade, "Plate", "ui_panel", {0, 0}, {900, 560});
  // No words in the title and on the done button: the screen re-labels
  // itself at once in a new language, and these would lag behind.
  kit::Sprite(shade, "Title", "menu_gear", {0, 228}, {64, 64});

  s.languageName = {"English",  "Русский",  "Polski",  "中文",     "Deutsch",
                    "Français", "Italiano", "Español", "Português"};
  s.beep = kit::Sound("menu_step");
  s.beep2 = kit::Sound("menu_refuse");
  Ref<settings_controller> self = s.ref(&s);

  struct RowWidgets {
    Ref<Image>*background, *left, *right;
    Ref<Text>*name, *value;
    void (settings_controller::*step)(int);
  };
  const RowWidgets rows[3] = {
      {&s.option1, &s.left1, &s.right1, &s.paramName1Text, &s.parametrText, &settings_controller::Parametr1},
      {&s.option2, &s.left2, &s.right2, &s.paramName2Text, &s.parametr1Text, &settings_controller::Parametr2},
      {&s.option3, &s.left3, &s.right3, &s.paramName3Text, &s.parametr2Text, &settings_controller::Parametr3},
  };
  for (int k = 0; k < 3; ++k) {
    const RowWidgets& r = rows[k];
    const float y = 130.0f - 122.0f * float(k);
    Object& band = kit::Panel(shade, "Row" + std::to_string(k + 1), {1, 1, 1, 1}, {0, y}, {820, 104});
    band.Get<Image>()->raycastTarget = false;
    *r.background = RefOf<Image>(&band);
    Object& name = kit::FixedLabel(band, "Name", "", {-215, 0}, {350, 70}, 32, kit::kInk);
    name.Get<Text>()->align = Align::Left;
    *r.name = RefOf<Text>(&name);
    auto step = r.step;
    Object& left = kit::Sprite(band, "Left", "menu_arrow", {20, 0}, {60, 60}, 40);
    left.localEulerAngles = {0, 0, 180};
    left.Add<Button>().onClick.push_back([self, step] {
      if (self) (self.get()->*step)(0);
    });
    *r.left = RefOf<Image>(&left);
    Object& right = kit::Sprite(band, "Right", "menu_arrow", {360, 0}, {60, 60}, 40);
    right.Add<Button>().onClick.push_back([self, step] {
      if (self) (self.get()->*step)(1);
    });
    *r.right = RefOf<Image>(&right);
    Object& value = kit::FixedLabel(band, "Value", "", {190, 0}, {260, 70}, 30, {1, 1, 1, 1});
    *r.value = RefOf<Text>(&value);
    if (k == 2) {
      // The advertisement row's value opens the consent panel.
      Object& open = kit::Sprite(band, "Open", "ui_button", {190, 0}, {226, 80}, 30);
      open.Add<Button>().onClick.push_back([self] {
        if (self) self->AdsSettings();
      });
      value.SetParent(&open);
      value.localPosition = {0, 0, 0};
      value.Get<Text>()->color = kit::kAmber;
      value.Get<Text>()->size = {196, 54};
    }
  }
  // Leaving the settings reloads the menu, so that every label of it shows
  // the language chosen (the screen's own texts follow at once anyway).
  Ref<Menu_Interfaces> panelsRef = panels.ref(&panels);
  Engine* engine = &e;
  Object& done = kit::Sprite(shade, "Done", "ui_button", {0, -218}, {200, 80}, 40);
  done.Add<Button>().onClick.push_back([panelsRef, engine] {
    if (panelsRef) panelsRef->settingsAction();
    engine->LoadLevel("Menu");
  });
  kit::Sprite(done, "Check", "ui_check", {0, 0}, {52, 52});
  shade.SetActive(false);
  return shade;
}

}  // namespace fr
