// The shop panel: the browsed figure with its hat on the left, the hat's
// name, description and the buy or wear button on the right, the wallet at
// the top, and the reward offer over it all.
#include "content/facility_kit.h"
#include "content/kit.h"
#include "content/menu.h"
#include "run/menu_interfaces.h"
#include "shop/ads_controller.h"
#include "shop/shop_controller.h"
#include "shop/shop_look.h"

namespace fr {

namespace {

// The entries stand in one fixed language order, the same in the other tables here: English,
// Russian, Polish, Chinese, German, French, Italian, Spanish, Portuguese. A text put in another
// place would show up under the wrong language.
const kit::Texts kBuy = {"Buy", "Купить", "Kup", "购买", "Kaufen", "Acheter", "Compra", "Comprar", "Comprar"};
const kit::Texts kClose = {"Close",  "Закрыть", "Zamknij", "关闭",  "Schließen",
                           "Fermer", "Chiudi",  "Cerrar",  "Fechar"};
// The 20 is part of the wording and is not read from the payout, so a different reward means
// editing all nine texts.
const kit::Texts kOffer = {
    "Watch a short ad and get 20 coins",
    "Посмотри рекламу и получи 20 монет",
    "Obejrzyj reklamę i zdobądź 20 monet",
    "观看一段广告，获得20枚硬币",
    "Sieh dir eine Werbung an und erhalte 20 Münzen",
    "Regarde une pub et gagne 20 pièces",
    "Guarda una pubblicità e ottieni 20 monete",
    "Mira un anuncio y consigue 20 monedas",
    "Assista a um anúncio e ganhe 20 moedas",
};
const kit::Texts kWatch = {"Watch",    "Смотреть", "Obejrzyj", "观看",    "Ansehen",
                           "Regarder", "Guarda",   "Ver",      "Assistir"};
const kit::Texts kNoThanks = {"No, thanks", "Нет, спасибо", "Nie, dziękuję", "不用了",       "Nein, danke",
                              "Non merci",  "No, grazie",   "No, gracias",   "Não, obrigado"};

// Where each figure wears its hat, and how big the hat is drawn there.
struct Figure {
  const char* art;
  const char* character;
  // hatAt is an offset inside the figure, because the hat is created as its child: with the figure
  // at {-270, -40}, a hat at {0, 150} lands at {-270, 110} on the panel.
  Vec2 hatAt, hatSize;
};

// The position in this array is the character's index. The hat lists and the hat amounts below are
// matched to it by hand, so reordering the figures means reordering those too.
const Figure kFigures[3] = {
    {"subject", "classD", {0, 150}, {110, 74}},
    {"menu_qor173", "qor173", {0, 150}, {110, 74}},
    {"menu_qor096", "qor096", {0, 124}, {76, 92}},
};

// Both directions share one picture, turned by 180 degrees for the left. The image is returned so
// that the caller can hand it to ShopLook.
Ref<Image> Arrow(Object& parent, const std::string& name, Vec2 at, bool left, std::function<void()> onClick) {
  Object& a = kit::Sprite(parent, name, "menu_arrow", at, {64, 64}, 40);
  a.Get<Image>()->color = kit::kAmber;
  if (left) a.localEulerAngles = {0, 0, 180};
  a.Add<Button>().onClick.push_back(std::move(onClick));
  return RefOf<Image>(&a);
}

}  // namespace

// Builds the widgets and stores references to them in the shop controller, in ShopLook and in
// `ads`, which therefore has to exist already. The button callbacks hold checked references, so a
// tap does nothing to a component that is gone. `onWorn` may be empty. The panel is returned
// switched off.
Object& BuildShopPanel(Object& canvas, Ads_controller& ads, Menu_Interfaces& panels, std::function<void()> onWorn) {
  // The shade takes every tap around the panel: nothing of the menu under it.
  Object& shade =
      kit::Panel(canvas, menu::kShop, {0.01f, 0.01f, 0.02f, 0.7f}, {0, 0}, {kDesignWidth, kDesignHeight});
  shade.Add<Button>();
  shade.Add<AudioSource>();
  auto& shop = shade.Add<Shop_controller>();
  Ref<Shop_controller> self = shop.ref(&shop);
  auto& look = shade.Add<ShopLook>();
  look.shop = self;
  look.live = kit::kAmber;
  kit::Sprite(shade, "Plate", "ui_panel", {0, 0}, {1080, 620});

  // Left: the stage with the browsed figure.
  kit::Panel(shade, "Stage", {0.12f, 0.13f, 0.13f, 0.9f}, {-270, -10}, {420, 500});
  Object& name = kit::FixedLabel(shade, "CharacterName", "", {-270, 200}, {300, 56}, 38, kit::kAmber);
  shop.characterNameTextUI = RefOf<Text>(&name);
  for (int c = 0; c < 3; ++c) {
    const Figure& f = kFigures[c];
    Object& fig = kit::Sprite(shade, "Figure" + std::to_string(c), f.art, {-270, -40}, {160, 320});
    // front() needs at least one picture name for the character; on an empty list the behaviour is
    // undefined.
    Object& hat = kit::Sprite(fig, "Hat", facility::HatArt(f.character).front(), f.hatAt, f.hatSize);
    shop.characterObject.push_back(fig.ref());
    shop.imageToChange.push_back(RefOf<Image>(&hat));
    // A reference, so the assignment below fills the controller's own list: c = 0 goes to classD,
    // 1 to qor173 and 2 to qor096.
    auto& sprites = c == 0 ? shop.hatSpriteClassD : c == 1 ? shop.hatSpriteQOR173 : shop.hatSpriteQOR096;
    sprites = facility::HatPictures(f.character);
    fig.SetActive(false);
  }
  // In the order of kFigures: three for classD, three for qor173, two for qor096. These are
  // written by hand and do not follow the size of the picture lists.
  shop.characterHatAmount = {3, 3, 2};
  // The argument is the direction, here and for the hats: 1 from the left arrow, 0 from the right.
  // The settings rows use the reverse, 0 for left.
  look.characterLeft = Arrow(shade, "CharacterLeft", {-440, -40}, true, [self] {
    if (self) self->changeCharacter(1);
  });
  look.characterRight = Arrow(shade, "CharacterRight", {-100, -40}, false, [self] {
    if (self) self->changeCharacter(0);
  });

  // Right: the hat and what it costs.
  kit::Sprite(shade, "WalletCoin", "menu_coin", {330, 240}, {48, 48});
  Object& money = kit::FixedLabel(shade, "Money", "0", {420, 240}, {120, 50}, 34, kit::kInk);
  money.Get<Text>()->align = Align::Left;
  // Replaces the position given at creation. The 120 wide box now starts at 424 - 60 = 364, ten
  // units past the coin's right edge at 330 + 24 = 354.
  money.localPosition = {424, 240};
  shop.moneyText = RefOf<Text>(&money);
  look.hatLeft = Arrow(shade, "HatLeft", {0, 150}, true, [self] {
    if (self) self->changeHat(1);
  });
  look.hatRight = Arrow(shade, "HatRight", {420, 150}, false, [self] {
    if (self) self->changeHat(0);
  });
  Object& hatName = kit::FixedLabel(shade, "HatName", "", {210, 150}, {330, 60}, 34, kit::kInk);
  shop.hatNameTextUI = RefOf<Text>(&hatName);
  Object& description =
      kit::FixedLabel(shade, "HatDescription", "", {210, 30}, {440, 150}, 26, {0.7f, 0.74f, 0.7f, 1});
  shop.hatDescriptionTextUI = RefOf<Text>(&description);

  Object& buy = kit::Sprite(shade, "Buy", "ui_button", {210, -130}, {300, 96}, 40);
  // onWorn runs after the purchase attempt whatever its outcome, so it must cope with nothing
  // having changed.
  buy.Add<Button>().onClick.push_back([self, onWorn] {
    if (self) self->BuyHat();
    if (onWorn) onWorn();
  });
  // The three parts share the 300 wide button without overlapping: the label spans -130 to 20, the
  // coin 20 to 60 and the cost 60 to 130.
  kit::Label(buy, "Label", kBuy, {-55, 0}, {150, 56}, 32, kit::kAmber);
  kit::Sprite(buy, "Coin", "menu_coin", {40, 0}, {40, 40});
  Object& cost = kit::FixedLabel(buy, "Cost", "", {95, 0}, {70, 56}, 32, kit::kInk);
  shop.cost = RefOf<Text>(&cost);
  shop.buyObject = buy.ref();
  // Takes exactly the place of the buy button, so only one of the two should be active at a time.
  // This one starts hidden, and the controller gets both as buyObject and setObject.
  Object& wear = kit::Sprite(shade, "Wear", "ui_button", {210, -130}, {300, 96}, 40);
  wear.Add<Button>().onClick.push_back([self, onWorn] {
    if (self) self->SetHat();
    if (onWorn) onWorn();
  });
  Object& wearLabel = kit::FixedLabel(wear, "Label", "", {0, 0}, {260, 60}, 32, kit::kAmber);
  shop.setText = RefOf<Text>(&wearLabel);
  look.wearButton = RefOf<Image>(&wear);
  look.wearLabel = shop.setText;
  shop.setObject = wear.ref();
  wear.SetActive(false);

  // The same as the menu's shop button: one sound, the panel closes.
  Ref<Menu_Interfaces> panelsRef = panels.ref(&panels);
  // Clear of the menu's shop and settings buttons, which stay above the
  // panel at the bottom of the screen.
  kit::TextButton(shade, "Close", kClose, {210, -220}, {240, 76}, [panelsRef, onWorn] {
    if (panelsRef) panelsRef->shopAction();
    if (onWorn) onWorn();
  });

  shop.kasa = kit::Sound("menu_kasa");
  shop.beepBad = kit::Sound("menu_refuse");
  shop.beepNeut = kit::Sound("menu_neutral");
  shop.beepGood = kit::Sound("menu_good");

  // The reward offer: a watched ad pays 20 coins.
  Object& offer =
      kit::Panel(shade, menu::kReward, {0.01f, 0.01f, 0.02f, 0.6f}, {0, 0}, {kDesignWidth, kDesignHeight});
  // Has no action of its own; it takes the taps beside the offer's buttons, which would otherwise
  // reach the shop underneath.
  offer.Add<Button>();
  kit::Sprite(offer, "Plate", "ui_panel", {0, 0}, {660, 320});
  kit::Sprite(offer, "Coin", "menu_coin", {0, 100}, {70, 70});
  kit::Label(offer, "Text", kOffer, {0, 20}, {580, 80}, 32, kit::kInk);
  // Said under the buttons when "Watch" finds no ad loaded: the tap is heard.
  Object& noAd = kit::Label(offer, "NoAd", kit::kNoAdReady, {0, -170}, {620, 44}, 26, kit::kDanger);
  noAd.SetActive(false);
  Obj noAdRef = noAd.ref();
  Ref<Ads_controller> adsRef = ads.ref(&ads);
  kit::TextButton(offer, "Watch", kWatch, {-140, -90}, {250, 84}, [adsRef, noAdRef] {
    if (!adsRef) return;
    // Asked before the ad is requested, because showing an ad can change the answer. A tap that
    // finds one ready also clears the notice left by an earlier tap.
    const bool ready = adsRef->IsShopAdLoaded();
    adsRef->UserChoseToWatchAd();
    if (noAdRef) noAdRef->SetActive(!ready);
  });
  // The notice is hidden along with the offer, so that the next offer does not open with an old
  // message.
  kit::TextButton(offer, "NoThanks", kNoThanks, {140, -90}, {250, 84}, [self, noAdRef] {
    if (self) self->Rewarded_close();
    if (noAdRef) noAdRef->SetActive(false);
  });
  // The offer keeps its own active flag, so opening the shop does not bring it up as well.
  offer.SetActive(false);
  shop.reward = offer.ref();

  ads.shop = self;
  ads.advice = offer.ref();
  // Copies of the shop's sounds, so these lines have to stay below the ones that load them.
  ads.kasa = shop.kasa;
  ads.beepGood = shop.beepGood;
  ads.beepBad = shop.beepBad;
  ads.beepNeut = shop.beepNeut;
  shade.SetActive(false);
  return shade;
}

}  // namespace fr
