#pragma once
// In map templates: swaps the looks on some slot anchors and shows objects of one skin event type when
// TOWNMAP_ACTIVE_HANDLE (a CosplayChooseType) changes the type: each anchor shows the template named
// after it (its name without the first four characters, "_", then activeNumber while a type is active,
// normalNumber otherwise).
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventTarget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "skins/CosplayChooseType.h"

struct ActiveEntity {
  CosplayChooseType curType = CosplayChooseType::None;
  engine::Handle<engine::GameObject> activeGo;
  YELVO_RECORD(ActiveEntity, curType, activeGo)
};

class TownMap_Active : public engine::Component {
 public:
  static constexpr const char* underLine = "_";

  int32_t activeNumber = 0;
  int32_t normalNumber = 0;
  std::vector<engine::Handle<engine::GameObject>> activeList;
  std::vector<ActiveEntity> activeGOShowList;
  std::vector<std::string> nameArray;
  CosplayChooseType curType = CosplayChooseType::None;

  void TownMapActiveHandle(int tag, const engine::EventData& data);

  YELVO_FIELDS(TownMap_Active, engine::Component, activeNumber, normalNumber, activeList, activeGOShowList)

 protected:
  void Start() override;
  void OnDestroy() override;
};
