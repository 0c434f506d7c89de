/*
 * Supplies the texts shown on the cover between two rooms and wires them to the behaviour that
 * displays them. The translated tables are plain data; BuildTransitionNotes creates two empty
 * labels under the cover, adds a TransitionNotes to the transition object and hands it the labels,
 * the cover, the game manager and both tables. No text is chosen or filled in here: the labels
 * stay blank until that behaviour writes to them. A change of wording belongs in the tables, a
 * change of layout in the builder.
 */
#include "content/transition_notes.h"

#include "content/kit.h"
#include "run/game_manager.h"
#include "run/transition_notes.h"

namespace fr {

namespace {

// {rooms} and {coins} are placeholders for the run's numbers and are spelled the same in every
// language, so a translation may move them within the sentence but must not translate or drop
// them. With 5 rooms and 12 coins the first entry is meant to read "Rooms so far: 5    Coins this
// run: 12". The nine entries follow the same language order as each hint in kHints.
const PerLanguage kTally = {
    "Rooms so far: {rooms}    Coins this run: {coins}",
    "Пройдено комнат: {rooms}    Монет за забег: {coins}",
    "Pokoje: {rooms}    Monety w tej próbie: {coins}",
    "已过房间：{rooms}    本轮金币：{coins}",
    "Räume bisher: {rooms}    Münzen in diesem Lauf: {coins}",
    "Salles franchies : {rooms}    Pièces de cette partie : {coins}",
    "Stanze superate: {rooms}    Monete di questa corsa: {coins}",
    "Salas superadas: {rooms}    Monedas de esta partida: {coins}",
    "Salas vencidas: {rooms}    Moedas desta partida: {coins}",
};

// Items first, then afflictions, the checkpoint, coins and the story, so
// that the first few transitions of a first run teach the basics.
const std::vector<PerLanguage> kHints = {
    {"Drag an item from your slots onto what it fits in the room.",
     "Перетащите предмет из ячейки на то, к чему он подходит в комнате.",
     "Przeciągnij przedmiot z miejsca na to, do czego pasuje w pokoju.",
     "把物品从格子里拖到房间中与它相配的东西上。",
     "Zieh einen Gegenstand aus deinen Feldern auf das, wozu er im Raum passt.",
     "Glissez un objet de vos cases sur ce qui lui correspond dans la salle.",
     "Trascina un oggetto dagli slot su ciò a cui serve nella stanza.",
     "Arrastra un objeto desde tus casillas a lo que encaja en la sala.",
     "Arraste um item dos seus espaços até aquilo em que ele serve na sala."},
    {"Bleeding, illness and radiation worsen with every room. A second wound while bleeding is fatal.",
     "Кровотечение, болезнь и радиация усиливаются с каждой комнатой. Вторая рана при кровотечении "
     "смертельна.",
     "Krwawienie, choroba i promieniowanie nasilają się z każdym pokojem. Druga rana podczas krwawienia "
     "zabija.",
     "出血、疾病和辐射每过一个房间都会加重。流血时再受伤就会丧命。",
     "Blutung, Krankheit und Strahlung werden mit jedem Raum schlimmer. Eine zweite Wunde beim Bluten ist "
     "tödlich.",
     "Saignement, maladie et radiations empirent à chaque salle. Une seconde blessure en saignant est "
     "mortelle.",
     "Emorragia, malattia e radiazioni peggiorano a ogni stanza. Una seconda ferita mentre sanguini è "
     "fatale.",
     "La hemorragia, la enfermedad y la radiación empeoran en cada sala. Una segunda herida sangrando es "
     "mortal.",
     "Sangramento, doença e radiação pioram a cada sala. Um segundo ferimento enquanto sangra é fatal."},
    {"A first aid kit stops the bleeding, or cures an illness.",
     "Аптечка останавливает кровотечение или лечит болезнь.",
     "Apteczka tamuje krwawienie albo leczy chorobę.", "急救包能止血，也能治病。",
     "Ein Verbandskasten stillt die Blutung oder heilt eine Krankheit.",
     "Une trousse de secours arrête le saignement ou guérit une maladie.",
     "Un kit di pronto soccorso ferma l'emorragia o cura una malattia.",
     "Un botiquín detiene la hemorragia o cura una enfermedad.",
     "Um kit de primeiros socorros estanca o sangramento ou cura uma doença."},
    {"You carry six items at most. Drop what you no longer need into the bin.",
     "С собой можно нести не больше шести предметов. Ненужное бросайте в корзину.",
     "Możesz nieść najwyżej sześć przedmiotów. To, co zbędne, wyrzuć do kosza.",
     "最多只能携带六件物品。不需要的就丢进垃圾桶。",
     "Du trägst höchstens sechs Gegenstände. Was du nicht brauchst, wirf in den Eimer.",
     "Vous portez six objets au plus. Jetez à la poubelle ce qui ne sert plus.",
     "Porti al massimo sei oggetti. Getta nel cestino ciò che non ti serve.",
     "Llevas seis objetos como máximo. Tira a la papelera lo que ya no necesites.",
     "Você carrega no máximo seis itens. Jogue no lixo o que não precisar mais."},
    {"The break room saves your run: if you close the game, or are revived, you go on from there.",
     "Комната отдыха сохраняет забег: если закрыть игру или воскреснуть, вы продолжите оттуда.",
     "Pokój socjalny zapisuje postęp: po zamknięciu gry lub wskrzeszeniu grasz dalej stamtąd.",
     "休息室会保存进度：关闭游戏或复活后，你会从那里继续。",
     "Der Pausenraum speichert den Lauf: Nach dem Beenden oder einer Wiederbelebung geht es dort weiter.",
     "La salle de pause sauvegarde la partie : après une fermeture ou une résurrection, on reprend là.",
     "La sala relax salva la corsa: se chiudi il gioco o vieni rianimato, riparti da lì.",
     "La sala de descanso guarda la partida: si cierras el juego o revives, sigues desde allí.",
     "A sala de descanso salva a partida: ao fechar o jogo ou reviver, você continua de lá."},
    {"With a navigator in your bag, you choose where to go next.",
     "С навигатором в сумке вы сами выбираете, куда идти дальше.",
     "Z nawigacją w torbie sam wybierasz, dokąd iść dalej.", "包里有导航仪时，你可以自己选择下一步去哪儿。",
     "Mit einem Navigationsgerät in der Tasche wählst du, wohin es weitergeht.",
     "Avec un navigateur GPS dans le sac, vous choisissez où aller ensuite.",
     "Con un navigatore nella borsa scegli tu dove andare.",
     "Con un navegador GPS en la bolsa, eliges adónde ir después.",
     "Com um navegador GPS na bolsa, você escolhe para onde ir."},
    {"Coins you collect are paid out when the run ends, with 40 more for an ending.",
     "Собранные монеты зачисляются в конце забега, а за концовку — ещё 40.",
     "Zebrane monety wypłacane są na koniec próby, a za zakończenie jeszcze 40.",
     "收集的金币在本轮结束时发放，达成结局再奖励40枚。",
     "Gesammelte Münzen gibt es am Ende des Laufs, für ein Ende 40 dazu.",
     "Les pièces ramassées sont versées à la fin de la partie, et 40 de plus pour une fin.",
     "Le monete raccolte vengono accreditate a fine corsa, più 40 per un finale.",
     "Las monedas que reúnes se pagan al acabar la partida, y 40 más por un final.",
     "As moedas coletadas são pagas no fim da partida, e mais 40 por um final."},
    {"The messages on the terminals lead somewhere. Follow the story to find a way out.",
     "Сообщения на терминалах куда-то ведут. Следуйте сюжету, чтобы найти выход.",
     "Wiadomości na terminalach dokądś prowadzą. Podążaj za historią, by znaleźć wyjście.",
     "终端上的信息会指引方向。跟随剧情，找到出路。",
     "Die Nachrichten an den Terminals führen irgendwohin. Folge der Geschichte zum Ausgang.",
     "Les messages des terminaux mènent quelque part. Suivez l'histoire pour trouver la sortie.",
     "I messaggi sui terminali portano da qualche parte. Segui la storia per trovare l'uscita.",
     "Los mensajes de los terminales llevan a alguna parte. Sigue la historia para salir.",
     "As mensagens dos terminais levam a algum lugar. Siga a história para achar a saída."},
};

}  // namespace

// Meant to run once for each transition: nothing here looks for an earlier result, so a second
// call would add another pair of labels on top of the first and another behaviour beside it. The
// labels are children of the cover and so appear and disappear with it, while the behaviour sits
// on the outer object and is not switched off along with the cover.
void BuildTransitionNotes(Object& transition, Object& cover, GameManager& gm) {
  // Taking positions as centres, the tally covers heights -68 to -12 and the hint -210 to -90,
  // which leaves a gap of 22 units. Moving or enlarging either one has to keep that gap, or the
  // two texts run into each other.
  Object& tally = kit::FixedLabel(cover, "Tally", "", {0, -40}, {1100, 56}, 34, kit::kAmber);
  // The box is 120 high for a text size of 30, room for four lines at the very most and fewer once
  // line spacing is counted. The longest translations are the ones to try after a change of size
  // or wording.
  Object& hint = kit::FixedLabel(cover, "Hint", "", {0, -150}, {1120, 120}, 30, kit::kInk);
  auto& notes = transition.Add<TransitionNotes>();
  notes.director = gm.ref(&gm);
  notes.cover = cover.ref();
  // The behaviour gets the Text components themselves, not the label objects, so this wiring does
  // not depend on the names "Tally" and "Hint".
  notes.tallyText = RefOf<Text>(&tally);
  notes.hintText = RefOf<Text>(&hint);
  // The whole table is passed on, not one language's text, so the language is not settled while
  // the transition is being built.
  notes.tallyFormat = kTally;
  // The order of the eight hints matters, since the first ones are meant for a first run; add a
  // new one where its subject fits, with all nine translations. Several hints state rules that are
  // kept elsewhere, such as the limit of six items, which matches the regular slots and leaves out
  // the gift slot. A change to such a rule needs the hint changed in every language too.
  notes.hints = kHints;
}

}  // namespace fr
