/*
 * Builds the templates of two rooms, one with a hazard that sweeps down on the subject and one
 * with a grate to tap. Each builder sets up the frame, the subject and a hidden "done" object,
 * then adds the scene's behaviour to the root and hands it the objects it works on. A tap travels
 * through a Ref to that behaviour. The same done object also goes to TestInteractScene, so both
 * behaviours refer to one object.
 */
#include "content/maintenance_rooms.h"

#include "content/facility_kit.h"
#include "content/rooms.h"
#include "scenes/emergency_stop.h"
#include "scenes/sharp_vent.h"

namespace fr::rooms {

namespace {

using kit::Texts;

// The entries stand in language id order, so inserting or moving one would show players a text in
// the wrong language.
const Texts kVentPrompt = {
    "The only way on is through the vent. Squeeze through its sharp edges, or wait for the loose grate to give.",
    "Дальше только через вентиляцию. Протиснись сквозь острые края или подожди, пока решётка не отвалится.",
    "Dalej tylko przez wentylację. Przeciśnij się przez ostre krawędzie albo poczekaj, aż kratka puści.",
    "唯一的出路是通风管道。从锋利的边缘挤过去，或者等松动的格栅自己掉下来。",
    "Weiter geht es nur durch den Schacht. Zwäng dich durch die scharfen Kanten oder warte, bis das lose Gitter nachgibt.",
    "Le seul passage est la ventilation. Faufilez-vous entre les bords tranchants, ou attendez que la grille cède.",
    "L'unica via è il condotto. Passa tra i bordi taglienti, o aspetta che la grata allentata ceda.",
    "Solo se puede seguir por el conducto. Pasa entre los bordes afilados o espera a que la rejilla suelta ceda.",
    "O único caminho é pela ventilação. Passe pelas arestas afiadas ou espere a grade solta ceder.",
};
const Texts kLaserPrompt = {
    "A laser grid is closing in! Hit the emergency stop.",
    "Лазерная сетка приближается! Нажмите аварийную кнопку.",
    "Siatka laserowa się zbliża! Wciśnij wyłącznik awaryjny.",
    "激光网正在逼近！按下紧急停止按钮。",
    "Ein Lasergitter rückt näher! Drück den Notaus.",
    "Une grille laser approche ! Frappez l'arrêt d'urgence.",
    "Una griglia laser si avvicina! Premi l'arresto di emergenza.",
    "¡Una red láser se acerca! Pulsa la parada de emergencia.",
    "Uma grade de laser se aproxima! Aperte a parada de emergência.",
};
// The subject stands where a closing machine reaches it.
Object& Subject(Object& root) {
  Object& subject = facility::Subject(root, {-380, -150});
  subject.Add<BoxCollider2D>(Vec2{80, 220}, true);
  return subject;
}

// Pictures added under this object stay hidden with it, so activating the one parent shows them
// together.
Object& Done(Object& root) {
  Object& done = root.engine().Create(kInteracted, &root);
  done.SetActive(false);
  return done;
}

}  // namespace

TemplateRef LaserGrid() {
  return MakeTemplate("LaserGrid", [](Object& root) {
    GetManager& bridge = facility::Room(root, "bg_hazard", kLaserPrompt);
    Subject(root);
    // The grid sweeps down the room in ten seconds.
    Object& grid = kit::Sprite(root, kHazard, "laser_beam", {0, 340}, {1000, 24}, 25);
    grid.Add<BoxCollider2D>(Vec2{1000, 16}, true);
    grid.Add<ColliderKiller>().GetManager = bridge.ref(&bridge);
    // The move starts where the grid was placed, so nothing jumps, and covers 640 units in 10
    // seconds, 64 a second on average. The subject's collider reaches up to -150 + 110 = -40, well
    // inside the sweep's end at -300.
    kit::PlayOnce(grid, facility::MakeClip("Sweep", 10, {kit::Move("", {0, 340, 0}, {0, -300, 0}, 10)}));
    Object& done = Done(root);
    kit::Sprite(done, "Check", "ui_check", {420, 10}, {80, 80}, 30);
    Object& stop = kit::Sprite(root, kStop, "stop_button", {420, -150}, {160, 160}, 30);
    auto& halt = root.Add<EmergencyStop>();
    halt.hazard = grid.ref();
    halt.Interacted = done.ref();
    halt.stopClip = kit::Sound("lever");
    Ref<EmergencyStop> self = halt.ref(&halt);
    facility::OnTap(stop, [self] {
      if (self) self->Stop();
    });
    root.Add<TestInteractScene>().Interacted = done.ref();
  });
}

TemplateRef VentGrate() {
  return MakeTemplate("VentGrate", [](Object& root) {
    facility::Room(root, "bg_maintenance", kVentPrompt);
    Subject(root);
    Object& done = Done(root);
    // Same place and size as the grate but one order higher (21 over 20), so the open vent covers
    // the closed one once the done object is shown.
    kit::Sprite(done, "Used", "vent_open", {220, 40}, {220, 160}, 21);
    kit::Sprite(done, "Check", "ui_check", {360, 120}, {72, 72}, 30);
    Object& grate = kit::Sprite(root, kProp, "vent", {220, 40}, {220, 160}, 20);
    auto& vent = root.Add<SharpVent>();
    vent.grate = grate.ref();
    vent.Interacted = done.ref();
    vent.openClip = kit::Sound("click");
    Ref<SharpVent> self = vent.ref(&vent);
    facility::OnTap(grate, [self] {
      if (self) self->Squeeze();
    });
    root.Add<TestInteractScene>().Interacted = done.ref();
  });
}

}  // namespace fr::rooms
