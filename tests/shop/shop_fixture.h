// A menu with just the shop: three figures with a hat image each, the buy
// and wear buttons, the labels, the reward offer and the shop's sounds. The
// shop object starts hidden and initialises when it is first shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "shop/shop_controller.h"

namespace fr::test {

// Builds a headless engine with one registered level and wires the shop component's public fields
// by hand. Constructing a ShopMenu only registers the builder: Load runs it and fills shopObject,
// so the shop, its labels and Open need Load first, while preferences can be seeded before it. The
// accessors then read results back from the scene objects, the stored preferences and the recorded
// sounds.
inline std::shared_ptr<SoundClip> Clip(const std::string& name) {
  auto c = std::make_shared<SoundClip>();
  c->name = name;
  return c;
}

struct ShopMenu {
  std::unique_ptr<Engine> engine;
  Obj shopObject;

  // Null prefs keep the store that comes with the headless services. The level's lambda holds this
  // pointer, so the menu must stay where it was constructed until it is loaded.
  explicit ShopMenu(std::unique_ptr<Prefs> prefs = nullptr, AdsSdk::Options ads = {AdsMode::Never}) {
    Services s = MakeHeadlessServices(1);
    if (prefs) s.prefs = std::move(prefs);
    s.ads = std::make_unique<AdsSdk>(ads);
    engine = std::make_unique<Engine>(std::move(s));
    engine->RegisterLevel("Menu", [this](Engine& e) { Build(e); });
  }

  void Build(Engine& e) {
    Object& root = e.Create("Shop");
    root.Add<AudioSource>();
    auto& shop = root.Add<Shop_controller>();
    // Counts include the bare head at index 0, so the last valid indexes are 2, 2 and 1;
    // characterHatAmount below must agree.
    const int hats[3] = {3, 3, 2};
    for (int c = 0; c < 3; ++c) {
      Object& figure = e.Create("Figure" + std::to_string(c), &root);
      figure.SetActive(c == 0);
      Object& hat = e.Create("Hat", &figure);
      auto& im = hat.Add<Image>();
      shop.characterObject.push_back(figure.ref());
      shop.imageToChange.push_back(RefOf<Image>(&hat));
      // Art is named by figure and then hat, so "hat20" is figure 2 without a hat.
      std::vector<ArtRef>& sprites = c == 0   ? shop.hatSpriteClassD
                                     : c == 1 ? shop.hatSpriteQOR173
                                              : shop.hatSpriteQOR096;
      for (int h = 0; h < hats[c]; ++h)
        sprites.push_back(MakeArt("hat" + std::to_string(c) + std::to_string(h), "<svg/>"));
      (void)im;
    }
    shop.characterHatAmount = {3, 3, 2};
    auto label = [&](const char* name) {
      Object& o = e.Create(name, &root);
      o.Add<Text>();
      return RefOf<Text>(&o);
    };
    Object& buy = e.Create("Buy", &root);
    Object& wear = e.Create("Wear", &root);
    shop.buyObject = buy.ref();
    shop.setObject = wear.ref();
    shop.cost = label("Cost");
    shop.setText = label("WearLabel");
    shop.characterNameTextUI = label("Name");
    shop.hatNameTextUI = label("HatName");
    shop.hatDescriptionTextUI = label("HatDescription");
    shop.moneyText = label("Money");
    Object& offer = e.Create("Reward", &root);
    offer.SetActive(false);
    shop.reward = offer.ref();
    shop.kasa = Clip("kasa");
    shop.beepBad = Clip("beepBad");
    shop.beepNeut = Clip("beepNeut");
    shop.beepGood = Clip("beepGood");
    root.SetActive(false);
    shopObject = root.ref();
  }

  void Load() { engine->LoadLevelNow("Menu"); }
  // Opens the shop as its button does: shown, then its texts set up.
  void Open() {
    shopObject->SetActive(true);
    shop().SetUpTranslation();
  }
  Shop_controller& shop() const { return *shopObject->Get<Shop_controller>(); }
  std::string text(const char* name) const { return shopObject->Find(name)->Get<Text>()->text; }
  // Reads the object's own flag, so a child can count as shown while the shop itself is hidden.
  bool shown(const char* name) const { return shopObject->Find(name)->activeSelf(); }
  Prefs& prefs() const { return engine->prefs(); }
  // The cast relies on the headless services supplying the recording audio. The list is returned
  // by reference so that a test can clear it.
  RecordingAudio::Record& sounds() const {
    return static_cast<RecordingAudio&>(engine->audio()).played;
  }
  std::string lastSound() const { return sounds().empty() ? "" : sounds().back().clip; }
};

}  // namespace fr::test
