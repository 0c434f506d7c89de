/*
 * Makes the parts that scenes are put together from: pictures and sounds by name, drawn objects,
 * and animation clips with their controllers. Picture and Sound search a table and share the
 * result through weak caches, which have no lock and so need calls from one thread. The drawn
 * objects build on each other: Panel makes a coloured image, Sprite gives it a picture, and
 * TextButton adds a click and a translated Label. Move, Show and Fade return tracks for a clip,
 * and PlayOnce and FadeToBlack wrap a clip in an Animator.
 */
#include "content/kit.h"

#include <map>

#include "content/art_data.h"
#include "lang/text_translate.h"

namespace fr::kit {

const Texts kNoAdReady = {
    "No ad is ready yet. Try again in a moment.",
    "Реклама ещё не готова. Попробуй чуть позже.",
    "Reklama nie jest jeszcze gotowa. Spróbuj za chwilę.",
    "广告还没准备好，请稍后再试。",
    "Noch keine Werbung bereit. Versuch es gleich noch einmal.",
    "Aucune pub n'est encore prête. Réessaie dans un instant.",
    "Nessuna pubblicità è ancora pronta. Riprova tra un attimo.",
    "Aún no hay ningún anuncio listo. Inténtalo en un momento.",
    "Nenhum anúncio está pronto ainda. Tente de novo daqui a pouco.",
};

// Pictures and sounds are held once while anything of a level holds them,
// and go with the last level that used them; asked for again, they are made
// again.
ArtRef Picture(std::string_view name) {
  // The weak pointers let a picture die with its last holder, but its key stays in the map with an
  // expired pointer. std::less<> allows a search by string_view without building a string.
  static std::map<std::string, std::weak_ptr<const Art>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end())
    if (ArtRef held = it->second.lock()) return held;
  ArtRef art;
  for (const ArtFile& f : ArtFiles())
    if (f.name == name) art = MakeArt(std::string(f.name), std::string(f.svg));
  // An unknown name gives a null ref and is not cached, so asking again searches the list again.
  if (!art) return art;
  // The iterator is still good, since the search above leaves the map alone. An expired entry has
  // to be assigned, because emplace would leave an existing key as it is.
  if (it == cache.end())
    cache.emplace(std::string(name), art);
  else
    it->second = art;
  return art;
}

namespace {

// One row of the sound book: the name Sound looks up and the recipe it passes to RenderSound. A
// row's place in the table also sets its seed, so a row inserted in the middle changes the seed of
// those after it; adding at the end leaves them alone.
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
    // Access puzzles, the warhead and the gates, qor-079's terminal, the endings.
    {"keypad_press", {0.08f, 1500, 1500, 0.0f, 0.002f, 0.06f, W::Square, 0.3f}},
    {"keypad_denied", {0.35f, 220, 180, 0.1f, 0.005f, 0.1f, W::Square, 0.4f}},
    {"keypad_granted", {0.4f, 880, 1320, 0.0f, 0.01f, 0.2f, W::Sine, 0.5f}},
    {"card_accept", {0.3f, 1200, 1800, 0.0f, 0.005f, 0.15f, W::Sine, 0.45f}},
    {"card_refuse", {0.3f, 300, 250, 0.05f, 0.005f, 0.1f, W::Square, 0.4f}},
    {"wire_cut", {0.12f, 3000, 1500, 0.8f, 0.001f, 0.08f, W::Saw, 0.5f}},
    {"door_unbolt", {0.5f, 180, 320, 0.4f, 0.01f, 0.3f, W::Saw, 0.5f}},
    {"door_jam", {0.6f, 120, 60, 0.5f, 0.005f, 0.4f, W::Saw, 0.6f}},
    {"warhead_lever", {0.3f, 160, 90, 0.35f, 0.005f, 0.15f, W::Square, 0.5f}},
    {"gate_siren", {1.6f, 500, 900, 0.0f, 0.1f, 0.4f, W::Saw, 0.3f}},
    {"gate_blast", {1.8f, 70, 30, 0.85f, 0.01f, 1.2f, W::Sine, 0.9f}},
    {"tesla_crackle", {0.5f, 2400, 1800, 0.9f, 0.01f, 0.2f, W::Saw, 0.35f}},
    {"tesla_discharge", {0.6f, 110, 60, 0.7f, 0.002f, 0.4f, W::Square, 0.7f}},
    {"terminal_noise", {0.45f, 900, 600, 0.75f, 0.01f, 0.2f, W::Square, 0.3f}},
    {"typewriter", {0.09f, 2600, 1900, 0.85f, 0.001f, 0.05f, W::Square, 0.45f}},
    // The facility's hazards, power and control rooms, and facility rooms.
    {"qor096_scream", {1.4f, 900, 180, 0.55f, 0.02f, 0.6f, W::Saw, 0.6f}},
    {"camera_scare", {0.7f, 1300, 300, 0.7f, 0.005f, 0.35f, W::Square, 0.6f}},
    {"power_shock", {0.45f, 120, 60, 0.85f, 0.002f, 0.3f, W::Square, 0.6f}},
    {"drink_pour", {0.8f, 500, 380, 0.8f, 0.05f, 0.3f, W::Sine, 0.4f}},
    {"drink_cold", {0.8f, 1500, 1200, 0.75f, 0.05f, 0.3f, W::Sine, 0.35f}},
    {"drink_bad", {0.9f, 220, 70, 0.6f, 0.02f, 0.4f, W::Saw, 0.5f}},
    {"step", {0.16f, 110, 70, 0.5f, 0.003f, 0.12f, W::Sine, 0.7f}},
    {"candy", {0.12f, 1800, 2400, 0.2f, 0.003f, 0.08f, W::Sine, 0.4f}},
    {"cut", {0.3f, 2600, 900, 0.6f, 0.002f, 0.2f, W::Saw, 0.45f}},
    {"swallow", {0.5f, 160, 50, 0.4f, 0.02f, 0.3f, W::Sine, 0.7f}},
    // Chases, item rooms and the refining machine.
    {"chase_beep", {0.12f, 990, 990, 0.0f, 0.003f, 0.08f, W::Square, 0.25f}},
    {"chase_kill", {0.7f, 180, 50, 0.6f, 0.005f, 0.5f, W::Saw, 0.7f}},
    {"chase_thud", {0.25f, 70, 45, 0.35f, 0.003f, 0.2f, W::Sine, 0.9f}},
    {"chase_bump", {0.12f, 160, 90, 0.3f, 0.002f, 0.1f, W::Square, 0.5f}},
    {"pickup", {0.2f, 700, 1400, 0.0f, 0.005f, 0.12f, W::Sine, 0.5f}},
    {"search", {0.4f, 300, 250, 0.8f, 0.02f, 0.25f, W::Sine, 0.4f}},
    {"machine_door", {0.5f, 120, 80, 0.5f, 0.02f, 0.3f, W::Saw, 0.5f}},
    {"machine_button", {0.08f, 1500, 1400, 0.1f, 0.002f, 0.05f, W::Square, 0.35f}},
    {"machine_item", {0.45f, 520, 1040, 0.1f, 0.01f, 0.25f, W::Sine, 0.5f}},
    // The menu: its buttons, the settings' steps, the shop's till and
    // refusals, the revival's good news.
    {"menu_action", {0.12f, 700, 900, 0.05f, 0.004f, 0.08f, W::Square, 0.35f}},
    {"menu_start", {0.5f, 330, 660, 0.0f, 0.01f, 0.3f, W::Sine, 0.5f}},
    {"menu_step", {0.07f, 1000, 1000, 0.0f, 0.002f, 0.05f, W::Sine, 0.45f}},
    {"menu_refuse", {0.18f, 180, 140, 0.1f, 0.004f, 0.1f, W::Square, 0.35f}},
    {"menu_neutral", {0.1f, 520, 520, 0.0f, 0.003f, 0.07f, W::Sine, 0.45f}},
    {"menu_good", {0.3f, 520, 1040, 0.0f, 0.005f, 0.2f, W::Sine, 0.5f}},
    {"menu_kasa", {0.45f, 1800, 2400, 0.35f, 0.002f, 0.35f, W::Square, 0.3f}},
    // Looped beds under the scenes: each swells in and out over its length,
    // so the loop's seam falls where it is quietest.
    {"bed_facility", {2.0f, 55, 55, 0.3f, 0.8f, 0.8f, W::Saw, 0.22f}},
    {"bed_chase", {0.5f, 98, 70, 0.12f, 0.01f, 0.4f, W::Square, 0.3f}},
    {"bed_hazard", {1.2f, 220, 233, 0.4f, 0.5f, 0.55f, W::Saw, 0.14f}},
    {"bed_calm", {2.0f, 262, 262, 0.03f, 0.9f, 0.9f, W::Sine, 0.22f}},
};

}  // namespace

ClipRef Sound(std::string_view name) {
  static std::map<std::string, std::weak_ptr<const SoundClip>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end())
    if (ClipRef held = it->second.lock()) return held;
  ClipRef clip;
  std::uint32_t seed = 1;
  for (const SoundEntry& s : kSounds) {
    // Counts the rows that don't match too, so a sound rendered again after its clip was dropped
    // gets the same seed as before. The first row, end_minigame, has seed 2, and click, the sixth,
    // has 7.
    ++seed;
    if (name == s.name) clip = RenderSound(s.name, s.recipe, seed);
  }
  if (!clip) return clip;
  // Same rule as in Picture: a new name is inserted, an expired one is overwritten in place.
  if (it == cache.end())
    cache.emplace(std::string(name), clip);
  else
    it->second = clip;
  return clip;
}

Object& Panel(Object& parent, const std::string& name, Color color, Vec2 at, Vec2 size, int order) {
  Object& o = parent.engine().Create(name, &parent);
  // Relative to the parent, and the middle of the image rather than a corner: a child at {0, 0}
  // sits centred on its parent.
  o.localPosition = at;
  auto& im = o.Add<Image>();
  im.color = color;
  im.size = size;
  im.order = order;
  return o;
}

Object& PromptBand(Object& parent, const std::string& name, int order) {
  // From just under the prompt's box to the top edge of the screen: the top
  // strip above the box is part of the plate too.
  constexpr float bottom = kPromptAt.y - 48, top = kDesignHeight / 2.f;
  // The plate is placed by its middle, so the two edges become a centre and a height. With a
  // bottom of 200 and a top of 360 it would be centred on 280 and 160 tall.
  Object& band = Panel(parent, name, {0.04f, 0.05f, 0.06f, 1.0f}, {0, (bottom + top) / 2},
                       {kDesignWidth, top - bottom}, order);
  // The rule is a child of the band, so its height is measured from the band's middle. With the
  // same edges it lies at 200 - 280 + 1 = -79, and its 2 units cover 200 to 202, just inside the
  // plate's lower edge.
  Panel(band, "Rule", {kAmber.r, kAmber.g, kAmber.b, 0.45f}, {0, bottom - (bottom + top) / 2 + 1},
        {kDesignWidth, 2}, order);
  return band;
}

// The prompt gets a canvas of its own, so kPromptOrder places band and text together against the
// scene's other canvases. The label is returned, not the layer, so that the caller can wire it to
// whatever changes its text; no translator is attached here.
Object& ScenePrompt(Object& scene, const std::string& text) {
  Object& layer = scene.engine().Create(kPromptLayer, &scene);
  layer.Add<Canvas>().order = kPromptOrder;
  PromptBand(layer, "PromptBand");
  // The box is 84 tall, so it ends 42 below its middle. The band goes down 48 and leaves a margin
  // of 6.
  return FixedLabel(layer, "Prompt", text, kPromptAt, {1160, 84}, 34, kInk);
}

Object& Sprite(Object& parent, const std::string& name, std::string_view art, Vec2 at, Vec2 size, int order) {
  Object& o = Panel(parent, name, Color{}, at, size, order);
  // Null when the name is unknown; the object is still made, with its size and place.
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
  // Above a TextButton's plate, which has order 40, so a caption is not hidden by its own button.
  t.order = 50;
  return o;
}

Object& Label(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size, int fontSize,
              Color color) {
  // The first text shows until the translator replaces it; an empty list gives an empty label
  // instead of an index out of range.
  Object& o = FixedLabel(parent, name, texts.empty() ? "" : texts[0], at, size, fontSize, color);
  o.Add<textTranslate>().textTranslation = texts;
  return o;
}

Object& TextButton(Object& parent, const std::string& name, const Texts& texts, Vec2 at, Vec2 size,
                   std::function<void()> onClick) {
  Object& o = Sprite(parent, name, "ui_button", at, size, 40);
  o.Add<Button>().onClick.push_back(std::move(onClick));
  // The caption keeps 20 units free at each side and 12 above and below, and its font follows the
  // height. A 280 by 76 button gets a 240 by 52 box and size 27 (27.36 cut to an int). The button
  // must be wider than 40 and taller than 24 for the box to have any area.
  Label(o, "Label", texts, {0, 0}, {size.x - 40, size.y - 24}, int(size.y * 0.36f), kAmber);
  return o;
}

// The controller has a single state, with no parameters and no transitions, so nothing in it can
// leave the clip or start it again.
Animator& PlayOnce(Object& o, ClipPtr clip) {
  auto ctl = std::make_shared<AnimController>();
  ctl->states = {{"Play", std::move(clip), 1}};
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

// Lays a transparent sheet over the canvas that waits in Idle until `trigger` is fired on the
// returned Animator. The clip then turns the blocker on and darkens the sheet. No transition leads
// out of ToBlack, so the controller does not go back to Idle.
Animator& FadeToBlack(Object& canvas, const std::string& name, const std::string& trigger, float seconds,
                      const std::string& event) {
  constexpr Color kBlack{0.01f, 0.01f, 0.02f, 1};
  Object& fade =
      Panel(canvas, name, {kBlack.r, kBlack.g, kBlack.b, 0}, {0, 0}, {kDesignWidth, kDesignHeight});
  // The sheet covers the whole screen even while transparent, so it must let the pointer through.
  // Catching input is left to the blocker, which can be switched on and off.
  fade.Get<Image>()->raycastTarget = false;
  Object& blocker = canvas.engine().Create("Blocker", &fade);
  blocker.Add<PointerHandler>().size = {kDesignWidth, kDesignHeight};
  // Off until the fade begins; left on, it would cover the canvas from the start.
  blocker.SetActive(false);
  auto clip = std::make_shared<Clip>();
  clip->name = "ToBlack";
  clip->length = seconds + 0.2f;
  // The blocker goes on at time 0, so input is held from the start of the fade and not just once
  // it is dark. "Blocker" must match the child's name above, and the empty target is the sheet
  // itself.
  clip->tracks = {Show("Blocker", {{0, true}}), Fade("", kBlack, 0, 1, seconds)};
  // The event comes after full black and before the clip ends: with `seconds` at 1, black is
  // reached at 1, the event fires at 1.15 and the clip ends at 1.2. Whatever it sets off is then
  // hidden by the black.
  clip->events = {{seconds + 0.15f, event}};
  auto ctl = std::make_shared<AnimController>();
  ctl->params = {{AnimController::Param::Type::Trigger, trigger, 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"ToBlack", clip, 1}};
  ctl->transitions = {{"Idle", "ToBlack", {{trigger, AnimController::Condition::Op::Trigger}}, -1}};
  auto& anim = fade.Add<Animator>();
  anim.controller = ctl;
  return anim;
}

// A key carries four numbers, so the fourth is filled with 0. The move starts at time 0 of the
// clip.
Clip::Track Move(std::string target, Vec3 from, Vec3 to, float seconds) {
  return {std::move(target), Clip::Property::Position,
          {{0, {from.x, from.y, from.z, 0}}, {seconds, {to.x, to.y, to.z, 0}}}};
}

Clip::Track Show(std::string target, std::vector<std::pair<float, bool>> keys) {
  Clip::Track t{std::move(target), Clip::Property::Shown, {}};
  // The flag goes into the first number as 1 or 0, and the other three are filler. {0, true},
  // {2.6, false} becomes 1 at 0 and 0 at 2.6. Keys keep the order given, without sorting.
  for (auto& [time, shown] : keys) t.keys.push_back({time, {shown ? 1.f : 0.f, 0, 0, 0}});
  return t;
}

Clip::Track Fade(std::string target, Color c, float fromAlpha, float toAlpha, float seconds, float at) {
  return {std::move(target), Clip::Property::Tint,
          {{at, {c.r, c.g, c.b, fromAlpha}}, {at + seconds, {c.r, c.g, c.b, toAlpha}}}};
}

}  // namespace fr::kit
