#include "content/hud.h"

#include "content/kit.h"
#include "player/player_stats.h"
#include "run/game_manager.h"

namespace fr {

namespace {
using AC = AnimController;
}

void BuildConditionHud(Object& canvas, PlayerStats& stats, GameManager& director) {
  Engine& e = canvas.engine();
  // The three tints: the screen's edges take the colour of an affliction as
  // it grows toward its end. They never catch the pointer.
  auto tint = [&](const char* name) {
    Object& o = kit::Sprite(canvas, name, "hud_vignette", {0, 0}, {kDesignWidth, kDesignHeight});
    Image& im = *o.Get<Image>();
    im.color.a = 0;
    im.raycastTarget = false;
    return RefOf<Image>(&o);
  };
  stats.BloodImage = tint("BloodImage");
  stats.ColdImage = tint("ColdImage");
  stats.NuclearImage = tint("NuclearImage");

  // Icon slots along the left edge: bleeding first, the illness first or
  // second, radiation third.
  auto icon = [&](const char* name, const char* art, float y) {
    Object& o = kit::Sprite(canvas, name, art, {-590, y}, {64, 64});
    o.Get<Image>()->raycastTarget = false;
    o.SetActive(false);
    return o.ref();
  };
  stats.BloodIcon = icon("BloodIcon", "hud_blood", 200);
  stats.ColdIcon1 = icon("ColdIcon1", "hud_cold", 200);
  stats.ColdIcon2 = icon("ColdIcon2", "hud_cold", 126);
  stats.NuclearIcon = icon("NuclearIcon", "hud_nuclear", 52);

  // The banner slides in with the message, stays a moment, and goes.
  Object& banner = e.Create("StatusBanner", &canvas);
  Object& plate = kit::Sprite(banner, "Plate", "hud_banner", {0, 0}, {640, 90});
  plate.Get<Image>()->raycastTarget = false;
  Object& text = kit::FixedLabel(banner, "ChangeText", "", {0, 0}, {580, 70}, 32, kit::kAmber);
  Object& show = e.Create("Shown", &banner);
  plate.SetParent(&show);
  text.SetParent(&show);
  show.SetActive(false);
  auto clip = std::make_shared<Clip>();
  clip->length = 2.6f;
  clip->tracks = {
      kit::Show("Shown", {{0, true}, {2.6f, false}}),
      kit::Move("Shown", {0, 40, 0}, {0, 0, 0}, 0.25f),
      {"Shown/Plate",
       Clip::Property::Tint,
       {{0, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 1}}, {2.2f, {1, 1, 1, 1}}, {2.6f, {1, 1, 1, 0}}}},
      {"Shown/ChangeText",
       Clip::Property::Tint,
       {{0, {0.98f, 0.72f, 0.25f, 0}}, {0.25f, {0.98f, 0.72f, 0.25f, 1}}, {2.2f, {0.98f, 0.72f, 0.25f, 1}},
        {2.6f, {0.98f, 0.72f, 0.25f, 0}}}},
  };
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Trigger, "ChangeStatus", 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"Show", clip, 1}};
  const AC::Condition fired{"ChangeStatus", AC::Condition::Op::Trigger};
  ctl->transitions = {{"Idle", "Show", {fired}, -1}, {"Show", "Show", {fired}, -1}, {"Show", "Idle", {}, 1}};
  banner.localPosition = {0, 170};
  auto& anim = banner.Add<Animator>();
  anim.controller = ctl;
  stats.ChangeAnim = anim.ref(&anim);
  stats.ChangeText = RefOf<Text>(&text);
  stats.GameManager = director.ref(&director);
}

}  // namespace fr
