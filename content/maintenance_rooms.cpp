#include "content/maintenance_rooms.h"

#include "content/rooms.h"

namespace fr::rooms {

namespace {

using kit::Texts;

const Texts kVentPrompt = {
    "The only way on is through the vent. Mind the sharp edges.",
    "Дальше только через вентиляцию. Осторожно, острые края.",
    "Dalej można tylko przez wentylację. Uwaga na ostre krawędzie.",
    "唯一的出路是通风管道。小心锋利的边缘。",
    "Weiter geht es nur durch den Schacht. Vorsicht, scharfe Kanten.",
    "Le seul passage est la ventilation. Attention aux bords tranchants.",
    "L'unica via è il condotto. Attenzione ai bordi taglienti.",
    "Solo se puede seguir por el conducto. Cuidado con los bordes afilados.",
    "O único caminho é pela ventilação. Cuidado com as arestas afiadas.",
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
}  // namespace

TemplateRef LaserGrid() {
  return Hazard({"LaserGrid",
                 "bg_hazard",
                 "laser_beam",
                 {1000, 24},
                 {1000, 16},
                 {0, 340},
                 {0, -300},
                 10,
                 0,
                 kLaserPrompt});
}

TemplateRef VentGrate() {
  // Squeezing through cuts the hands: the player starts to bleed.
  return Interact({"VentGrate",
                   "bg_maintenance",
                   "vent",
                   "vent_open",
                   {220, 40},
                   {220, 160},
                   kVentPrompt,
                   "click",
                   false,
                   0,
                   true,
                   {}});
}

}  // namespace fr::rooms
