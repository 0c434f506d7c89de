// The navigator scene: shown instead of a unique or story scene while the
// player carries the navigator; the player picks where to go.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class sNav : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  std::vector<Obj> BatteryObject;  // four charge marks

  void Start() override;
  // One button per offered scene template.
  void StartScene(const TemplateRef& SceneToStart);
  void NextStory();

 private:
  ::fr::GameManager* director() const;
};

}  // namespace fr
