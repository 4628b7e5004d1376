#include "restaurant/employ/CharacterHireViewLogic.h"

#include <vector>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployBooksViewLogic.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "ui/ViewManager.h"

namespace {
const std::vector<TopUIInfoType> kHireTopSub = {TopUIInfoType::MONEY};
}  // namespace

CharacterHireViewLogic* CharacterHireViewLogic::Current() {
  if (!Orv::ViewManager::Exists()) return nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<CharacterHireViewLogic*>(h.Get()); v && !v->IsClosed()) return v;
  return nullptr;
}

void CharacterHireViewLogic::OnEnter() {
  Data = GetViewData<CharacterHireViewData>();
  if (!Data) Data = std::make_shared<CharacterHireViewData>();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), kHireTopSub), false);
  Orv::EventManager::Instance().DispatchEvent(
      UserEventType::TOP_ADD_SUB_UPDATE,
      engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                              engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}});
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  // The town belongs to the staff while the view is open: a due home pop-up waits until it closes.
  MainPopManager& queue = MainPopManager::Instance();
  popsAllowedBefore_ = queue.GetMarkPopState();
  queue.SetMarkPopState(false);
  AddEventListener(UserEventType::NPC_HIRE_BOOK_EVENT, engine::Bind(this, &CharacterHireViewLogic::ShowEmployeeBook));
  CharacterHireManager& manager = CharacterHireManager::Instance();
  // The spots show what is due now: a slot whose task is done in a town that opened since the last check
  // (the first town's restaurant opens with its second area, after the day's chest) opens before the
  // bubbles are made, not at the next return home; a slot opened so gets its default staff at once.
  if (NPCEmployModel* staff = ObjectManager::GetInstance().npcEmployModel.get()) {
    const auto open = [staff] {
      size_t n = 0;
      for (const auto& [id, state] : staff->userNPCEmployVO.NpcSlotStatusVODic)
        if (state.unlock) ++n;
      return n;
    };
    const size_t before = open();
    staff->JudgeUnlockNpcSlot_Task(false);
    if (open() != before) {
      manager.UnlockNpcAndSlot_ByCharacter();
      manager.UpdateNpcEmployCreate(0);
    }
  }
  manager.CreateHireBubble();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::NpcEmploy));
  manager.Event_Open_Close(1, 0, Data->isClickOpen ? 1 : 2);
}

void CharacterHireViewLogic::ShowEmployeeBook(int, const engine::EventData& data) {
  auto* bubble = data.As<BubbleHireItemLogic>();
  if (!bubble || NpcEmployBook.Get()) return;
  Data->NpcEmploySlotVO = bubble->Data.NpcEmploySlotVO;
  auto bookData = std::make_shared<NpcEmployBookViewData>();
  bookData->NpcEmploySlotVO = bubble->Data.NpcEmploySlotVO;
  engine::GameObject* book =
      Orv::ViewManager::Instance().ShowItem<NpcEmployBooksViewLogic>(bookData, &gameObject(), this, true);
  if (!book) return;
  NpcEmployBook = book->GetComponent<NpcEmployBooksViewLogic>();
  if (auto* rect = book->GetComponent<engine::RectTransform>()) rect->set_anchoredPosition({0, -29});
  CharacterHireManager& manager = CharacterHireManager::Instance();
  manager.Event_Open_Close(1, 0, Data->isClickOpen ? 1 : 2);
}

void CharacterHireViewLogic::onClose() {
  GuideManager& guides = GuideManager::Instance();
  if (guides.GuideID >= 0) {
    // The staff guide lets its tap through to the close button: the player leaves, so the guide ends
    // (unsaved, it comes again at the next opening) before it goes on to the hiring screen.
    const GuideData* row = guides.GetGuideDataById(guides.GuideID);
    if (row && row->EventType == static_cast<int>(GuideStartType::NewFunction) &&
        row->SubType == static_cast<int>(GuideNewFunctionType::NpcEmploy))
      guides.FinishCmd();
    Orv::ViewManager::Instance().CloseView(&gameObject(), false);
    return;
  }
  if (NpcEmployBooksViewLogic* book = NpcEmployBook.Get()) {
    book->CloseViewAin();
    NpcEmployBook = {};
    return;
  }
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.SetTouchMaskVisible(true);
  CharacterHireManager::Instance().HideAllHireBubble(true);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "CharacterHireViewLogic.Close", [this](float) {
    Orv::TimeManager::Instance().ClearSchedule(this);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    Orv::ViewManager::Instance().CloseView(&gameObject(), false);
  }), kCloseDelay, 1, -1);
}

void CharacterHireViewLogic::OnCloseAll() { Orv::ViewManager::Instance().CloseView(&gameObject(), false); }

void CharacterHireViewLogic::OnExit() {
  // A close that skipped onClose (a guide, OnCloseAll) still gives the staff their work back.
  if (!CharacterHireManager::Instance().bubbleList.empty()) CharacterHireManager::Instance().HideAllHireBubble(false);
  // The home screen's request is withdrawn by its key: a bare pop would leave its controls hidden.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  MainPopManager::Instance().SetMarkPopState(popsAllowedBefore_);
  Orv::BaseViewLogic::OnExit();
  if (popsAllowedBefore_) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
