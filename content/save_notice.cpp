// The notice that progress cannot be saved, shared by every level.
#include "run/save_notice.h"
#include "content/kit.h"

namespace fr::kit {

Object& CannotSaveNotice(Object& canvas) {
  Object& holder = canvas.engine().Create("CannotSave", &canvas);
  auto& notice = holder.Add<SaveNotice>();
  // Low on the screen, clear of the inventory's slots and of the bag, where
  // scenes keep only floor.
  Object& plate = Panel(holder, "Notice", {0.05f, 0.05f, 0.06f, 0.78f}, {320, -346}, {380, 26}, 60);
  Object& label = FixedLabel(plate, "Text", "", {0, 0}, {364, 22}, 16, kAmber);
  plate.SetActive(false);
  notice.notice = plate.ref();
  notice.label = RefOf<Text>(&label);
  notice.texts = {
      "Progress cannot be saved",                     // English
      "Прогресс не сохраняется",                      // Russian
      "Nie można zapisać postępu",                    // Polish
      "无法保存进度",                                 // Chinese
      "Fortschritt kann nicht gespeichert werden",    // German
      "La progression ne peut pas être sauvegardée",  // French
      "Impossibile salvare i progressi",              // Italian
      "No se puede guardar el progreso",              // Spanish
      "Não é possível salvar o progresso",            // Portuguese
  };
  return holder;
}

}  // namespace fr::kit
