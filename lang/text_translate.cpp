/*
 * Puts the current language's entry on this object's label once; without an entry the label stays
 * unchanged.
 */
#include "lang/text_translate.h"

#include "lang/language.h"
#include "platform/engine.h"
#include "platform/graphics.h"

namespace fr {

void textTranslate::Start() {
  Text* label = gameObject().Get<Text>();
  if (!label) return;
  if (auto text = ChooseEntry(textTranslation, CurrentLanguage(engine().prefs())))
    label->text = std::move(*text);
}

}  // namespace fr
