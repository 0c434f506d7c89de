/*
 * Repaints the shop's arrows and wear button from the shop's browsing state on each update,
 * keeping no copy of its own. Update dims what cannot step or is worn already and, for a worn hat,
 * writes "Worn" over the label. It does not put "Wear" back: that is left to the shop's
 * CheckStatus, which runs after a step.
 */
#include "shop/shop_look.h"

#include "lang/language.h"
#include "run/keys.h"
#include "shop/shop_controller.h"

namespace fr {

namespace {

const TextSet kWorn = {"Worn",  "Надето",    "Założone", "已穿上", "Angelegt",
                       "Porté", "Indossato", "Puesto",   "Vestido"};

void Tint(const Ref<Image>& image, Color c) {
  if (image) image->color = c;
}

}  // namespace

bool ShopLook::BrowsedIsWorn() const {
  if (!shop) return false;
  const std::size_t c = std::size_t(shop->characterPage);
  if (c >= shop->hatPage.size() || c >= shop->characterNameText.size()) return false;
  Prefs& p = engine().prefs();
  // Worn is judged by the store, not by the preview: browsing hat 2 while hat 1 is stored gives
  // false.
  return p.GetInt(shop->currentStatus) != 0 && p.GetInt(keys::WornHat(shop->characterNameText[c])) == shop->hatPage[c];
}

void ShopLook::Update() {
  if (!shop) return;
  const int c = shop->characterPage;
  const int figures = int(shop->characterObject.size());
  const std::size_t ci = std::size_t(c);
  const int hat = ci < shop->hatPage.size() ? shop->hatPage[ci] : 0;
  const int hats = ci < shop->characterHatAmount.size() ? shop->characterHatAmount[ci] : 1;
  Tint(characterLeft, c > 0 ? live : spent);
  Tint(characterRight, c < figures - 1 ? live : spent);
  Tint(hatLeft, hat > 0 ? live : spent);
  Tint(hatRight, hat < hats - 1 ? live : spent);
  // The wear button's own label is the shop's; worn, it reads "Worn".
  const bool worn = BrowsedIsWorn();
  Tint(wearButton, worn ? spent : live);
  if (worn) SetText(engine().prefs(), wearLabel.get(), kWorn);
}

}  // namespace fr
