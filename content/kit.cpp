#include "content/kit.h"

#include <map>

#include "content/art_data.h"
#include "lang/text_translate.h"

namespace fr::kit {

ArtRef Picture(std::string_view name) {
  static std::map<std::string, ArtRef, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  ArtRef art;
  for (const ArtFile& f : ArtFiles())
    if (f.name == name) art = MakeArt(std::string(f.name), std::string(f.svg));
  cache.emplace(std::string(name), art);
  return art;
}

namespace {

struct SoundEntry {
  const char* name;
  SoundRecipe recipe;
};

using W = SoundRecipe::Wave;

// The game's sound book: every sound is a short recipe rendered at load.
const SoundEntry kSounds[] = {
    {"end_minigame", {0.5f, 300, 900, 0.0f, 0.01f, 0.2f, W::Square, 0.35f}},
    {"end_door", {0.6f, 140, 60, 0.55f, 0.02f, 0.35f, W::Sine, 0.7f}},
    {"end_clank", {0.35f, 260, 110, 0.25f, 0.005f, 0.25f, W::Saw, 0.5f}},
    {"end_hiss", {0.5f, 400, 300, 0.9f, 0.05f, 0.3f, W::Sine, 0.45f}},
    {"end_thud", {0.4f, 90, 40, 0.2f, 0.005f, 0.3f, W::Sine, 0.9f}},
    {"click", {0.06f, 1200, 1100, 0.1f, 0.002f, 0.04f, W::Sine, 0.5f}},
    {"lever", {0.18f, 220, 120, 0.3f, 0.005f, 0.1f, W::Square, 0.4f}},
    {"success", {0.35f, 660, 990, 0.0f, 0.01f, 0.2f, W::Sine, 0.5f}},
    {"alarm", {0.6f, 880, 440, 0.0f, 0.01f, 0.1f, W::Square, 0.25f}},
    {"hum", {0.8f, 60, 60, 0.15f, 0.2f, 0.4f, W::Saw, 0.3f}},
    // Using an item from the inventory.
    {"use_item", {0.18f, 320, 200, 0.25f, 0.005f, 0.12f, W::Sine, 0.5f}},
    {"use_medkit", {0.4f, 600, 350, 0.7f, 0.02f, 0.25f, W::Sine, 0.5f}},
    {"use_bandage", {0.45f, 300, 160, 0.85f, 0.01f, 0.3f, W::Saw, 0.45f}},
    {"use_pills", {0.25f, 2200, 1600, 0.8f, 0.003f, 0.15f, W::Square, 0.35f}},
    {"use_battery", {0.3f, 220, 880, 0.05f, 0.005f, 0.12f, W::Square, 0.3f}},
    {"use_drops", {0.15f, 1400, 600, 0.0f, 0.003f, 0.1f, W::Sine, 0.55f}},
    // The menu: its buttons, the settings' steps, the shop's till and
    // refusals, the revival's good news.
    {"menu_action", {0.12f, 700, 900, 0.05f, 0.004f, 0.08f, W::Square, 0.35f}},
    {"menu_start", {0.5f, 330, 660, 0.0f, 0.01f, 0.3f, W::Sine, 0.5f}},
    {"menu_step", {0.07f, 1000, 1000, 0.0f, 0.002f, 0.05f, W::Sine, 0.45f}},
    {"menu_refuse", {0.18f, 180, 140, 0.1f, 0.004f, 0.1f, W::Square, 0.35f}},
    {"menu_neutral", {0.1f, 520, 520, 0.0f, 0.003f, 0.07f, W::Sine, 0.45f}},
    {"menu_good", {0.3f, 520, 1040, 0.0f, 0.005f, 0.2f, W::Sine, 0.5f}},
    {"menu_kasa", {0.45f, 1800, 2400, 0.35f, 0.002f, 0.35f, W::Square, 0.3f}},
};

}  // namespace

ClipRef Sound(std::string_view name) {
  static std::map<std::string, ClipRef, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  ClipRef clip;
  std::uint32_t seed = 1;
  for (const SoundEntry& s : kSounds) {
    ++seed;
    if (name == s.name) clip = RenderSound(s.name, s.recipe, seed);
  }
  cache.emplace(std::string(name), clip);
  return clip;
}

Object& Panel(Object& parent, const std::string& name, Color color, Vec2 at, Vec2 size, int order) {
  Object& o = parent.engine().Create(name, &parent);
  o.localPosition = at;
  auto& im = o.Add<Image>();
  im.color = color;
  im.size = size;
  im.order = order;
  return o;
}

Object& Sprite(Object& parent, const std::string& name, std::string_view art, Vec2 at, Vec2 size, int order) {
  Object& o = Panel(parent, name, Color{}, at, size, order);
  o.Get<Image>()->art = Picture(art);
  return o;
}

Object& FixedLabel(Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                   int fontSize, Color color) {
  Object& o = parent.engine().Create(name, &parent);
  o.localPosition = at;
  auto& t = o.Add<Text>();
  t.text = text;
  t.size = size;
  t.fontSize = fontSize;
  t.color = color;
  t.order = 50;
  return o;
}

Object& Label(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size, int fontSize,
              Color color) {
  Object& o = FixedLabel(parent, name, texts.empty() ? "" : texts[0], at, size, fontSize, color);
  o.Add<textTranslate>().textTranslation = texts;
  return o;
}

Object& TextButton(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size,
                   std::function<void()> onClick) {
  Object& o = Sprite(parent, name, "ui_button", at, size, 40);
  o.Add<Button>().onClick.push_back(std::move(onClick));
  Label(o, "Label", texts, {0, 0}, {size.x - 40, size.y - 24}, int(size.y * 0.36f), kAmber);
  return o;
}

Animator& PlayOnce(Object& o, ClipPtr clip) {
  auto ctl = std::make_shared<AnimController>();
  ctl->states = {{"Play", std::move(clip), 1}};
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

Clip::Track Move(std::string target, Vec3 from, Vec3 to, float seconds) {
  return {std::move(target), Clip::Property::Position,
          {{0, {from.x, from.y, from.z, 0}}, {seconds, {to.x, to.y, to.z, 0}}}};
}

Clip::Track Show(std::string target, std::vector<std::pair<float, bool>> keys) {
  Clip::Track t{std::move(target), Clip::Property::Shown, {}};
  for (auto& [time, shown] : keys) t.keys.push_back({time, {shown ? 1.f : 0.f, 0, 0, 0}});
  return t;
}

Clip::Track Fade(std::string target, Color c, float fromAlpha, float toAlpha, float seconds, float at) {
  return {std::move(target), Clip::Property::Tint,
          {{at, {c.r, c.g, c.b, fromAlpha}}, {at + seconds, {c.r, c.g, c.b, toAlpha}}}};
}

}  // namespace fr::kit
