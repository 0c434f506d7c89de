/*
 * Holds the table of items that the inventory display is filled from. An item's number is its
 * position in the vector: 0 is the empty slot, 1 to 6 are keycards made by the helper, and the
 * rest are written out up to 28. BuildInventoryHud walks the table once and appends type, picture,
 * name and sound to parallel lists, so the order here becomes the index there. Inserting or
 * removing an entry in the middle renumbers everything after it; new items belong at the end.
 */
#include "content/item_catalogue.h"

namespace fr {

namespace {

// A keycard of access level `level`, 1..6. The refining machine climbs and
// descends this ladder; the master card sits above level 6.
ItemEntry Keycard(const char* art, int level) {
  // Chinese names take a numeral character where the other eight languages take the digit: level 3
  // gives "三级门禁卡" beside "Level 3 keycard". The array is read at level - 1 with no range check, so
  // callers must pass 1 to 6, and a seventh level needs a seventh character here.
  static const char* const kZh[] = {"一", "二", "三", "四", "五", "六"};
  // Being a std::string, this makes each + below join text. Two bare literals cannot be added,
  // which is also why the numeral is wrapped in std::string before its suffix.
  const std::string n = std::to_string(level);
  return {
      art,
      {"Level " + n + " keycard", "Ключ-карта " + n + "-го уровня", "Karta dostępu poziomu " + n,
       std::string(kZh[level - 1]) + "级门禁卡", "Zugangskarte Stufe " + n, "Carte d'accès de niveau " + n,
       "Tessera di livello " + n, "Tarjeta de nivel " + n, "Cartão de nível " + n},
      0,
      "use_item"};
}

}  // namespace

// Fields go by position: picture, nine names, type, sound. The names follow the order English,
// Russian, Polish, Chinese, German, French, Italian, Spanish, Portuguese, and the reader picks one
// by language, so the table itself does not depend on the current language. Type is 1 for 7, 8,
// 19, 20 and 26, which each have a use sound of their own; the others are type 0 and, apart from
// the empty slot, share "use_item".
const std::vector<ItemEntry>& ItemCatalogue() {
  static const std::vector<ItemEntry> catalogue = {
      {"item_empty", {"", "", "", "", "", "", "", "", ""}, 0, ""},
      Keycard("item_01", 1),
      Keycard("item_02", 2),
      Keycard("item_03", 3),
      Keycard("item_04", 4),
      Keycard("item_05", 5),
      Keycard("item_06", 6),
      // 7: cures bleeding and illness.
      {"item_07",
       {"First aid kit", "Аптечка", "Apteczka", "急救包", "Verbandskasten", "Trousse de secours",
        "Kit di pronto soccorso", "Botiquín", "Kit de primeiros socorros"},
       1,
       "use_medkit"},
      // 8: recharges the navigator.
      {"item_08",
       {"Battery", "Батарейка", "Bateria", "电池", "Batterie", "Pile", "Batteria", "Pila", "Pilha"},
       1,
       "use_battery"},
      {"item_09",
       {"Locked box", "Запертый ящик", "Zamknięta skrzynka", "上锁的箱子", "Verschlossene Kiste",
        "Boîte verrouillée", "Scatola chiusa a chiave", "Caja cerrada con llave", "Caixa trancada"},
       0,
       "use_item"},
      // 10: while carried, lets the player choose the next scene.
      {"item_10",
       {"Navigator", "Навигатор", "Nawigacja", "导航仪", "Navigationsgerät", "Navigateur GPS", "Navigatore",
        "Navegador GPS", "Navegador GPS"},
       0,
       "use_item"},
      {"item_11",
       {"Microchip", "Микрочип", "Mikroczip", "微芯片", "Mikrochip", "Puce électronique", "Microchip",
        "Microchip", "Microchip"},
       0,
       "use_item"},
      {"item_12",
       {"Circuit board", "Электронная плата", "Płytka drukowana", "电路板", "Platine", "Circuit imprimé",
        "Scheda elettronica", "Placa de circuito", "Placa de circuito"},
       0,
       "use_item"},
      {"item_13",
       {"Blank card", "Пустая карта", "Pusta karta", "空白卡", "Leere Karte", "Carte vierge",
        "Tessera vergine", "Tarjeta en blanco", "Cartão em branco"},
       0,
       "use_item"},
      {"item_14",
       {"Broken card", "Сломанная карта", "Złamana karta", "断裂的卡", "Zerbrochene Karte", "Carte cassée",
        "Tessera spezzata", "Tarjeta rota", "Cartão partido"},
       0,
       "use_item"},
      // 15: what a risky refine leaves of a keycard.
      {"item_15",
       {"Burnt card", "Обгоревшая карта", "Spalona karta", "烧焦的卡", "Verbrannte Karte", "Carte brûlée",
        "Tessera bruciata", "Tarjeta quemada", "Cartão queimado"},
       0,
       "use_item"},
      {"item_16",
       {"Old radio", "Старая рация", "Stara krótkofalówka", "旧对讲机", "Altes Funkgerät",
        "Vieux talkie-walkie", "Vecchio walkie-talkie", "Walkie-talkie viejo", "Walkie-talkie velho"},
       0,
       "use_item"},
      {"item_17",
       {"Rusty key", "Ржавый ключ", "Zardzewiały klucz", "生锈的钥匙", "Rostiger Schlüssel", "Clé rouillée",
        "Chiave arrugginita", "Llave oxidada", "Chave enferrujada"},
       0,
       "use_item"},
      // 18: the refining machine's usual failure.
      {"item_18",
       {"Scrap metal", "Металлолом", "Złom", "废金属", "Schrott", "Ferraille", "Rottami", "Chatarra",
        "Sucata"},
       0,
       "use_item"},
      // 19: from the medical room; cures bleeding and illness.
      {"item_19",
       {"Pills", "Таблетки", "Tabletki", "药片", "Tabletten", "Comprimés", "Pillole", "Pastillas",
        "Comprimidos"},
       1,
       "use_pills"},
      // 20: keeps the eyes open for a few scenes.
      {"item_20",
       {"Eye drops", "Глазные капли", "Krople do oczu", "眼药水", "Augentropfen", "Gouttes pour les yeux",
        "Collirio", "Colirio", "Colírio"},
       1,
       "use_drops"},
      {"item_21",
       {"Expired pills", "Просроченные таблетки", "Przeterminowane tabletki", "过期药片",
        "Abgelaufene Tabletten", "Comprimés périmés", "Pillole scadute", "Pastillas caducadas",
        "Comprimidos caducados"},
       0,
       "use_item"},
      {"item_22",
       {"Flashlight", "Фонарик", "Latarka", "手电筒", "Taschenlampe", "Lampe de poche", "Torcia", "Linterna",
        "Lanterna"},
       0,
       "use_item"},
      {"item_23",
       {"Sugar cubes", "Кусочки сахара", "Kostki cukru", "方糖", "Zuckerwürfel", "Morceaux de sucre",
        "Zollette di zucchero", "Terrones de azúcar", "Cubos de açúcar"},
       0,
       "use_item"},
      {"item_24",
       {"Chocolate bar", "Шоколадка", "Tabliczka czekolady", "巧克力", "Tafel Schokolade",
        "Tablette de chocolat", "Tavoletta di cioccolato", "Tableta de chocolate", "Tablete de chocolate"},
       0,
       "use_item"},
      // 25: from the candy bowl.
      {"item_25",
       {"Candy", "Конфета", "Cukierek", "糖果", "Bonbon", "Bonbon", "Caramella", "Caramelo", "Rebuçado"},
       0,
       "use_item"},
      // 26: cures bleeding only.
      {"item_26",
       {"Bandage", "Бинт", "Bandaż", "绷带", "Mullbinde", "Bandage", "Benda", "Venda", "Ligadura"},
       1,
       "use_bandage"},
      {"item_27",
       {"Master keycard", "Мастер-карта", "Karta uniwersalna", "万能门禁卡", "Universalkarte",
        "Carte d'accès universelle", "Tessera universale", "Tarjeta maestra", "Cartão mestre"},
       0,
       "use_item"},
      // 28: the code note, handed out at most once per run.
      {"item_28",
       {"Note with a code", "Записка с кодом", "Kartka z kodem", "写着密码的纸条", "Zettel mit Code",
        "Papier avec un code", "Biglietto con un codice", "Nota con un código", "Bilhete com um código"},
       0,
       "use_item"},
  };
  // The table is a function static: it is built on the first call, and later calls return the same
  // object. The reference therefore stays valid after the call, and callers may keep references to
  // entries. Being const, it cannot be changed through them, so anything that varies during a run
  // has to be stored elsewhere.
  return catalogue;
}

}  // namespace fr
