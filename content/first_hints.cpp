#include "content/first_hints.h"

#include "content/hud.h"
#include "content/kit.h"
#include "items/inventory_controller.h"
#include "run/first_hints.h"
#include "run/game_manager.h"

namespace fr {

namespace {

const kit::Texts kGiftHint = {
    "You found something: drag it down into a free slot to keep it.",
    "Находка! Перетащи её вниз в свободную ячейку, чтобы оставить.",
    "Znalezisko! Przeciągnij je w dół do wolnego miejsca, by je zatrzymać.",
    "你找到了东西：把它拖到下方的空格里就能留下。",
    "Ein Fund! Zieh ihn nach unten in ein freies Fach, um ihn zu behalten.",
    "Une trouvaille ! Glisse-la dans une case libre en bas pour la garder.",
    "Un ritrovamento! Trascinalo in basso in uno spazio libero per tenerlo.",
    "¡Un hallazgo! Arrástralo abajo a una casilla libre para quedártelo.",
    "Um achado! Arraste-o para baixo até um espaço livre para ficar com ele.",
};
const kit::Texts kSlotsHint = {
    "Tap an item to see what it does; drag it onto what it fits in the room.",
    "Нажми на предмет, чтобы узнать, что он делает; перетащи его туда, где он пригодится.",
    "Dotknij przedmiotu, by zobaczyć, co robi; przeciągnij go tam, gdzie pasuje w pokoju.",
    "点一下物品查看用途；把它拖到房间里合适的地方使用。",
    "Tippe auf einen Gegenstand, um zu sehen, was er tut; zieh ihn dorthin, wo er im Raum passt.",
    "Touche un objet pour voir à quoi il sert ; glisse-le là où il va dans la pièce.",
    "Tocca un oggetto per vedere a cosa serve; trascinalo dove serve nella stanza.",
    "Toca un objeto para ver qué hace; arrástralo a donde encaje en la sala.",
    "Toque num item para ver o que faz; arraste-o para onde ele serve na sala.",
};
const kit::Texts kBagHint = {
    "Your slots are in the bag: tap it to bring them back.",
    "Твои ячейки в рюкзаке: нажми на него, чтобы вернуть их.",
    "Twoje miejsca są w plecaku: dotknij go, by je przywrócić.",
    "你的物品栏收进了背包：点一下背包就能再打开。",
    "Deine Fächer sind im Rucksack: tippe darauf, um sie zurückzuholen.",
    "Tes cases sont dans le sac : touche-le pour les faire revenir.",
    "I tuoi spazi sono nello zaino: toccalo per riaverli.",
    "Tus casillas están en la mochila: tócala para que vuelvan.",
    "Seus espaços estão na mochila: toque nela para trazê-los de volta.",
};
const kit::Texts kBinHint = {
    "Drop an item on the bin to throw it away.",
    "Брось предмет в корзину, чтобы выкинуть его.",
    "Upuść przedmiot na kosz, by go wyrzucić.",
    "把物品拖到垃圾桶上松手，就能扔掉它。",
    "Lass einen Gegenstand über dem Eimer los, um ihn wegzuwerfen.",
    "Lâche un objet sur la poubelle pour le jeter.",
    "Lascia un oggetto sul cestino per buttarlo via.",
    "Suelta un objeto sobre la papelera para tirarlo.",
    "Solte um item na lixeira para jogá-lo fora.",
};

// Beside what it points at, never over it: left of the gift frame, above
// the slot strip and the figure's head, left of the bag, above the bin. Each has other places
// for a scene whose figure or prompt stands in the first.
Obj Plate(Object& canvas, const char* name, const kit::Texts& texts, Vec2 at, Vec2 size) {
  // The positions given by the caller are on the canvas, while the label below is centred inside
  // the plate.
  Object& plate = kit::Sprite(canvas, name, "ui_panel", at, size);
  // A plate must not catch taps or drags: the player is meant to act on the things around it while
  // the hint is up.
  plate.Get<Image>()->raycastTarget = false;
  // Leaves a margin of 25 at the sides and 14 above and below. The gift plate of 520 by 110 has
  // room for text of 470 by 82, which the longest translation has to fit.
  kit::Label(plate, "Text", texts, {0, 0}, {size.x - 50, size.y - 28}, 26, kit::kAmber);
  return plate.ref();
}

}  // namespace

Object& BuildFirstHints(Engine& e, inventoryController& inventory, GameManager& director) {
  Object& canvas = e.Create("HintCanvas");
  canvas.Add<Canvas>().order = 15;
  auto& hints = canvas.Add<FirstHints>();
  hints.inventory = inventory.ref(&inventory);
  hints.director = director.ref(&director);
  // The inventory lives on the HUD's canvas, with the bag and the pause button.
  if (Object* ui = inventory.gameObject().parent()) hints.hud = ui->ref();
  // The usual figure stands bottom left (x -440..-320, y -270..-30); the
  // prompt's band runs along the top (y 258 and up).
  hints.plates[FirstHints::Gift] = Plate(canvas, "GiftHint", kGiftHint, {30, 160}, {520, 110});
  hints.spots[FirstHints::Gift] = {{30, 160}, {370, 10}, {-330, 160}};
  hints.plates[FirstHints::Slots] = Plate(canvas, "SlotsHint", kSlotsHint, {-280, 50}, {560, 110});
  hints.spots[FirstHints::Slots] = {{-280, 50}, {40, -160}, {200, -160}, {250, 30}};
  // The slots are put away when it comes: it takes their place at the bottom.
  hints.plates[FirstHints::Bag] = Plate(canvas, "BagHint", kBagHint, {290, -290}, {460, 100});
  hints.spots[FirstHints::Bag] = {{290, -290}, {300, -60}, {-100, 60}};
  hints.plates[FirstHints::Bin] = Plate(canvas, "BinHint", kBinHint, {-360, 60}, {560, 100});
  hints.spots[FirstHints::Bin] = {{-360, 60}, {150, -165}, {150, 60}};
  return canvas;
}

}  // namespace fr
