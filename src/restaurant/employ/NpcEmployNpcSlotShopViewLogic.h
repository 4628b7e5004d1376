#pragma once
// The older slot shop (layout "NpcEmployNpcSlotShopView"), which nothing in the game opens: one copy of
// its card template under Content per offer, in the given order, or the "no NPC" note when there is none.
// While open the top bar shows coins and diamonds and the home screen's controls are hidden; it reports
// its opening as the staff shop does.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmployShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class NpcEmployNpcSlotShowItemLogic;

class NpcEmployNpcSlotShopViewData : public Orv::ViewData {
 public:
  std::vector<INPCEmployShopVO> npcShopVOList;
  int npcSlotID = -1;
};

class NpcEmployNpcSlotShopViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployNpcSlotShopView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Transform> Content;
  engine::Handle<NpcEmployNpcSlotShowItemLogic> NpcEmployNpcSlotShowItem;
  engine::Handle<engine::GameObject> itemModel;
  engine::Handle<engine::Text> noHasText, lbTitle;
  std::shared_ptr<NpcEmployNpcSlotShopViewData> Data;
  std::vector<engine::Handle<NpcEmployNpcSlotShowItemLogic>> cards;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClose();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(NpcEmployNpcSlotShopViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, Content, NpcEmployNpcSlotShowItem,
               itemModel, noHasText, lbTitle)
};
