#include "items/hat_initialize.h"

#include "run/keys.h"

namespace fr {

void Hat_initialize::Start() { Refresh(); }

void Hat_initialize::Refresh() {
  const int hat = engine().prefs().GetInt(keys::WornHat(characterID));
  auto* picture = gameObject().Get<Image>();
  // A number the content has no picture for leaves the figure as it is.
  if (picture && hat >= 0 && std::size_t(hat) < hatSprite.size()) picture->art = hatSprite[std::size_t(hat)];
}

}  // namespace fr
