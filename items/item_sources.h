// The places items come from: pickups the walking figure runs into in the
// minigames, the spawner that drops a random pickup every few scenes, the
// code note (once per run), the item room (an item or nothing) and the
// medical room (always the medkit). Each hands its item over as a gift.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class GetManager;
class inventoryController;

// A pickup: the figure touches it, the item becomes the gift, it is gone.
class ItemPrefabMG : public Behaviour {
 public:
  int ID = 0;
  ClipRef ItemPickUP;
  // The spawner's source, so the pickup sound outlives the pickup.
  Ref<AudioSource> audioSource;
  Ref<inventoryController> inventory;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

// The code note: a pickup like any other, placed by its spawner with item 28.
class CodePrefabMG : public ItemPrefabMG {};

// Places one pickup at a random candidate position, tinted to the scene.
class MinigameItemSpawn : public Behaviour {
 public:
  Ref<::fr::GetManager> GetManager;
  std::vector<Obj> PosToSpawn;
  TemplateRef PrefabToSpawn;
  Color SceneColor;
  Ref<inventoryController> inventory;

  void Awake() override;
  void Start() override;

 protected:
  // The pickup for item `id` at candidate p, a child of the spawner.
  void Spawn(int p, int id);
  // The director's counter of item scenes starts again at -5..-1.
  void ResetToItem();
};

// The code note, with chance 49 in 100, at most once per run.
class CodeSpawn : public MinigameItemSpawn {
 public:
  void Start() override;
};

// The item room: one search, then an item (70 in 100) or "Nothing here",
// then the room ends by itself.
class ItemRoomController : public Behaviour {
 public:
  ClipRef ItemPickUP;
  Ref<AudioSource> audioSource;
  int rnd = 0;
  Ref<Text> interfaceText;
  // 0 idle; 50 down to 5 searching; -200 up to 0 leaving.
  int timer = 0;
  Ref<inventoryController> inventory;
  Ref<::fr::GetManager> GetManager;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  // The search button.
  void Give_Item();

 protected:
  virtual void Resolve();
  bool ended_ = false;
};

// The medical room: the same search, always the medkit (item 19).
class MedicalRoomController : public ItemRoomController {
 public:
  Obj itemInScene;

  void Start() override;

 protected:
  void Resolve() override;
};

}  // namespace fr
