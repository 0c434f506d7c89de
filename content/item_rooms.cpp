/*
 * Makes the two search rooms as templates. Each one runs the same two steps: Frame sets up the
 * backdrop, the figure, the prompt and the bridge, then Searchable adds the furniture, the result
 * label, the controller and the button. Frame has to go first, because Searchable needs the bridge
 * it returns, and the search button plays its sound through the audio source Frame puts on the
 * root.
 */
#include "content/item_rooms.h"

#include "content/facility_kit.h"
#include "content/kit.h"
#include "items/item_ids.h"
#include "items/item_sources.h"
#include "run/get_manager.h"

namespace fr::item_rooms {

using kit::Texts;

namespace {

const Texts kSearchText = {"Search",   "Обыскать", "Przeszukaj", "搜索",    "Durchsuchen",
                           "Fouiller", "Cerca",    "Buscar",     "Procurar"};

// The room, the subject in it with the hat chosen in the shop, the prompt
// band and the bridge that puts the prompt in the current language.
GetManager& Frame(Object& root, const char* background, const Texts& prompt) {
  root.Add<AudioSource>();
  kit::Sprite(root, "Background", background, {0, 0}, {kDesignWidth, kDesignHeight}, -100);
  Subject(root, {-380, -150}, {120, 240});
  // The first entry stands in until the bridge puts in another language. It is indexed without a
  // test, so the prompt needs at least one entry.
  Object& label = kit::ScenePrompt(root, prompt[0]);
  auto& bridge = root.Add<GetManager>();
  bridge.iTextBool = true;
  bridge.iText = RefOf<Text>(&label);
  bridge.translationString = prompt;
  return bridge;
}

// The furniture to search, the result label and the search button.
template <class Room>
Room& Searchable(Object& root, GetManager& bridge, const char* art, Vec2 size) {
  // Order 20 stands in front of the figure (10) and the backdrop (-100), but behind the button
  // (40). That matters because they overlap: the 350 tall shelf centred on 20 reaches down to
  // -155, while the button's top is at -170 + 38 = -132.
  kit::Sprite(root, "Furniture", art, {130, 20}, size, 20);
  Object& found = kit::FixedLabel(root, kFound, "", {130, 222}, {400, 56}, 34, kit::kAmber);
  auto& room = root.Add<Room>();
  room.GetManager = bridge.ref(&bridge);
  room.ItemPickUP = kit::Sound("pickup");
  room.interfaceText = RefOf<Text>(&found);
  Ref<Room> self = room.ref(&room);
  Obj scene = root.ref();
  // The handler keeps a Ref to the controller and tests it on each press, so a press after the
  // room is gone does nothing.
  kit::TextButton(root, kSearch, kSearchText, {130, -170}, {280, 76}, [self, scene] {
    if (!self) return;
    // Heard once, when the search begins.
    if (self->timer == 0)
      if (auto* s = scene->template Get<AudioSource>()) s->PlayOneShot(kit::Sound("search"), 0.7f);
    self->Give_Item();
  });
  return room;
}

const Texts kItemPrompt = {
    "A storeroom full of boxes. Search the shelves.",
    "Кладовая, полная коробок. Обыщите полки.",
    "Magazyn pełen pudeł. Przeszukaj półki.",
    "堆满箱子的储藏室。搜搜架子。",
    "Ein Lagerraum voller Kisten. Durchsuche die Regale.",
    "Une réserve pleine de cartons. Fouillez les étagères.",
    "Un magazzino pieno di scatole. Cerca sugli scaffali.",
    "Un almacén lleno de cajas. Registra las estanterías.",
    "Um depósito cheio de caixas. Procure nas prateleiras.",
};
const Texts kMedicalPrompt = {
    "A first-aid station. Search the cabinet.",
    "Медпункт. Обыщите шкафчик.",
    "Punkt pierwszej pomocy. Przeszukaj szafkę.",
    "急救站。搜搜药柜。",
    "Eine Erste-Hilfe-Station. Durchsuche den Schrank.",
    "Un poste de secours. Fouillez l'armoire.",
    "Un punto di primo soccorso. Cerca nell'armadietto.",
    "Un puesto de primeros auxilios. Registra el armario.",
    "Um posto de primeiros socorros. Procure no armário.",
};

}  // namespace

Object& Subject(Object& root, Vec2 at, Vec2 size) {
  Object& subject = kit::Sprite(root, "Subject", "subject", at, size, 10);
  facility::Hat(subject, "classD", size);  // the worn hat, as every room's figure wears it
  return subject;
}

TemplateRef ItemRoom() {
  // The static makes the template on the first call; later calls return the same one.
  static const TemplateRef t = MakeTemplate("ItemRoom", [](Object& root) {
    GetManager& bridge = Frame(root, "bg_storage", kItemPrompt);
    Searchable<ItemRoomController>(root, bridge, "itemroom_shelf", {300, 350});
  });
  return t;
}

TemplateRef MedicalRoom() {
  static const TemplateRef t = MakeTemplate("MedicalRoom", [](Object& root) {
    GetManager& bridge = Frame(root, "bg_lab", kMedicalPrompt);
    // The medkit below needs order 21 to draw over the cabinet's 20.
    auto& room = Searchable<MedicalRoomController>(root, bridge, "medroom_cabinet", {250, 330});
    // The medkit behind the cabinet's glass, shown when the room opens.
    Object& medkit = kit::Sprite(root, "Medkit", "item_19", {130, -50}, {100, 100}, 21);
    medkit.SetActive(false);
    room.itemInScene = medkit.ref();
  });
  return t;
}

}  // namespace fr::item_rooms
