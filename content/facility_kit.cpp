/*
 * Builds the pieces that facility scenes share. Room lays down the sound source, background and
 * prompt and hands back the bridge, which a scene then passes to its own controller. Subject puts
 * the player's figure into a room and dresses it through Hat, which takes its pictures from HatArt
 * by way of HatPictures. OnTap and TapArea turn pointer clicks into plain callbacks. MakeClip,
 * Hold and Scale produce animation data, and Machine gathers states and transitions into a
 * controller on an object's animator.
 */
#include "content/facility_kit.h"

#include "items/hat_initialize.h"

namespace fr::facility {

GetManager& Room(Object& root, const std::string& background, const Texts& prompt) {
  root.Add<AudioSource>();
  kit::Sprite(root, "Background", background, {0, 0}, {kDesignWidth, kDesignHeight}, -100);
  // The label starts with the first language's text; the emptiness test also keeps prompt[0] from
  // being read on an empty list.
  Object& label = kit::ScenePrompt(root, prompt.empty() ? "" : prompt[0]);
  auto& bridge = root.Add<GetManager>();
  if (!prompt.empty()) {
    bridge.iTextBool = true;
    bridge.iText = RefOf<Text>(&label);
    bridge.translationString = prompt;
  }
  return bridge;
}

Object& Subject(Object& parent, Vec2 at, int order) {
  Object& subject = kit::Sprite(parent, kSubject, "subject", at, {120, 240}, order);
  subject.tag = "Player";
  Hat(subject, "classD", {120, 240});
  return subject;
}

Object& Hat(Object& figure, const std::string& character, Vec2 size) {
  const bool qor096 = character == "qor096";
  // Where the shop puts the hat on its figures, as parts of the figure.
  const Vec2 at = qor096 ? Vec2{0, size.y * 0.3875f} : Vec2{0, size.y * 0.469f};
  // Place and size are fractions of the figure, so the hat scales with it. A class D figure of 120
  // by 240 gets a hat of 82.5 by 55.44, raised by 112.56; any name but "qor096" takes these
  // proportions.
  const Vec2 hatSize =
      qor096 ? Vec2{size.x * 0.475f, size.y * 0.2875f} : Vec2{size.x * 0.6875f, size.y * 0.231f};
  // Drawn one order above the figure, which must therefore already carry an Image.
  Object& hat = kit::Sprite(figure, "Hat", "menu_hat_none", at, hatSize, figure.Get<Image>()->order + 1);
  // The hat takes no pointer hits, so it cannot swallow a tap meant for something beneath it.
  hat.Get<Image>()->raycastTarget = false;
  auto& h = hat.Add<Hat_initialize>();
  h.characterID = character;
  h.hatSprite = HatPictures(character);
  return hat;
}

// A picture's place in the list is its hat number, with 0 for the bare head. Names not matched
// here fall through to the class D set.
std::vector<std::string> HatArt(const std::string& character, bool minigame) {
  // Class D: the Christmas cap, the old black hat with its red ribbon;
  // qor-173: the small black cylinder, the straw hat; qor-096: the paper bag.
  if (character == "qor173")
    return minigame ? std::vector<std::string>{"chase_hat_none", "chase_hat_cylinder", "chase_hat_straw"}
                    : std::vector<std::string>{"menu_hat_none", "menu_hat_cylinder", "menu_hat_straw"};
  // This list has two entries where the others have three, and only its bare-head picture depends
  // on `minigame`.
  if (character == "qor096")
    return {minigame ? "chase_hat_none" : "menu_hat_none", "menu_hat_bag"};
  return minigame ? std::vector<std::string>{"chase_hat_none", "chase_hat_christmas", "chase_hat_black"}
                  : std::vector<std::string>{"menu_hat_none", "menu_hat_christmas", "menu_hat_black"};
}

std::vector<ArtRef> HatPictures(const std::string& character, bool minigame) {
  std::vector<ArtRef> pictures;
  for (const std::string& name : HatArt(character, minigame)) pictures.push_back(kit::Picture(name));
  return pictures;
}

void OnTap(Object& o, std::function<void()> onTap) {
  o.Add<PointerHandler>().onClick = [onTap = std::move(onTap)](const PointerEvent&) { onTap(); };
}

Object& TapArea(Object& parent, std::function<void()> onTap, Vec2 at, Vec2 size, int order) {
  Object& area = kit::Panel(parent, kTapArea, {0, 0, 0, 0}, at, size, order);
  OnTap(area, std::move(onTap));
  return area;
}

// `seconds` is stored as given and not worked out from the tracks, so the caller keeps it in step
// with the last key and event.
ClipPtr MakeClip(const std::string& name, float seconds, std::vector<Clip::Track> tracks, bool loop,
                 std::vector<Clip::Event> events) {
  auto c = std::make_shared<Clip>();
  c->name = name;
  c->length = seconds;
  c->loop = loop;
  c->tracks = std::move(tracks);
  c->events = std::move(events);
  return c;
}

// Each call makes a new controller, so two objects never share parameters or states through it.
Animator& Machine(Object& o, std::vector<AC::Param> params, std::vector<AC::State> states,
                  std::vector<AC::Transition> transitions) {
  auto ctl = std::make_shared<AC>();
  ctl->params = std::move(params);
  ctl->states = std::move(states);
  ctl->transitions = std::move(transitions);
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

Clip::Track Hold(std::string target, Vec3 at) {
  return {std::move(target), Clip::Property::Position, {{0, {at.x, at.y, at.z, 0}}}};
}

// One factor drives both x and y while z stays 1: the key {0.6, 0.1} becomes {0.1, 0.1, 1, 0} at
// 0.6 seconds.
Clip::Track Scale(std::string target, std::vector<std::pair<float, float>> keys) {
  Clip::Track t{std::move(target), Clip::Property::Scale, {}};
  for (auto& [time, s] : keys) t.keys.push_back({time, {s, s, 1, 0}});
  return t;
}

}  // namespace fr::facility
