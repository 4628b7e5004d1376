#pragma once
// The staff book of one staff slot (layout "NpcEmployBooksView"), opened inside the hire view by a tap on
// the slot's bubble: at the top the NPC serving in the slot (portrait, name, occupation, a dress-up
// button) or the empty-slot note, and half a second after opening the hire cards of the slot's
// occupation, owned NPCs first. A hire from a card closes it. Its enter motion (the card's and the
// container's clips) reports complete when both clips have run; its exit clip reports after 0.5 s.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmployShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ListView.h"
#include "ui/ViewData.h"

class INPCEmploySlotVO;

class NpcEmployBookViewData : public Orv::ViewData {
 public:
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;
};

class NpcEmployBooksViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployBooksView")

  static constexpr float kListDelay = 0.5f;
  static constexpr float kExitLength = 0.5f;
  static constexpr const char* kCardClip = "NpcEmployCard_begin_ani";
  static constexpr const char* kOverClip = "NpcEmployBook_over_ani";

  engine::Handle<engine::GameObject> employNull, employCard, bookContainer;
  engine::Handle<engine::Image> headBg, Head;
  engine::Handle<engine::Text> ChaName, ChaPro, NullHireText;
  engine::Handle<Orv::ListView> scrollView;
  engine::Handle<engine::Button> DreassUpBtn;
  std::shared_ptr<NpcEmployBookViewData> Data;

  void OnEnter() override;
  void InitShopItem();
  void OnDressup();
  // The offers of the occupation with every owned NPC before every other (stable otherwise).
  static std::vector<INPCEmployShopVO> OwnedFirst(std::vector<INPCEmployShopVO> offers);
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(NpcEmployBooksViewLogic, Orv::BaseViewLogic, employNull, employCard, bookContainer, headBg, Head, ChaName,
               ChaPro, NullHireText, scrollView, DreassUpBtn)
};
