// One act of the game that writes several stored values together, played
// on the real levels and the real store in DIR: for kills aimed at each of
// its writes (scripts/killloop.sh --aimed). Acts the program reaches from
// its own command line are played by the program itself; this one is
// reached only by a player's taps.
//
//   facility-store-act DIR purchase   buys the first hat of Class D
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "shop/shop_controller.h"

namespace {

fr::Object* FindWith(fr::Engine& e, const std::function<bool(fr::Object&)>& match) {
  std::vector<fr::Object*> stack;
  for (auto& r : e.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    fr::Object* o = stack.back();
    stack.pop_back();
    if (match(*o)) return o;
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[2]) != "purchase") {
    std::fprintf(stderr, "usage: facility-store-act DIR purchase\n");
    return 2;
  }
  auto log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  fr::Services s = fr::MakeHeadlessServices(1, "English");
  s.physics = fr::MakeBox2DPhysics();
  s.prefs = fr::OpenSqlitePrefs(std::string(argv[1]) + "/prefs.db", log);
  s.logSink = log;
  fr::Engine e(std::move(s));
  fr::RegisterLevels(e);
  e.LoadLevelNow("Menu");
  for (int i = 0; i < 3; ++i) e.StepFrame();
  // The shop opened, as its button does, then the next hat bought.
  fr::Object* shopObject = FindWith(e, [](fr::Object& o) { return o.Get<fr::Shop_controller>() != nullptr; });
  if (!shopObject) return 1;
  for (fr::Object* o = shopObject; o; o = o->parent()) o->SetActive(true);
  for (int i = 0; i < 3; ++i) e.StepFrame();
  auto* shop = shopObject->Get<fr::Shop_controller>();
  shop->changeHat(0);
  shop->BuyHat();
  for (int i = 0; i < 3; ++i) e.StepFrame();
  return 0;
}
