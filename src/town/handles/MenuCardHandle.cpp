/*
 * Connects the menu card's slot to the SlotMenuCard component on its object. Create, update,
 * delete and click calls mostly end in SlotMenuCardUpdate, which finds the card object under the
 * slot's anchor and passes the wanted state to the component. The card is looked up anew on each
 * call and no pointer is kept, so a replaced skin object does no harm. A click reaches the handler
 * over the event bus, not through a direct call.
 */
#include "town/handles/MenuCardHandle.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "town/ITownSlotItem.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/handles/SlotMenuCard.h"

namespace {
// The first object (a direct child, or any descendant in hierarchy order) whose name holds the card's name.
engine::GameObject* FindCardObject(const engine::GameObject& root, bool directOnly) {
  // Goes depth first: a child is tested, then everything below it, before its next sibling. With
  // directOnly set, deeper levels are not entered.
  for (const auto& c : root.children()) {
    if (c->name().find(SlotMenuCard::slotMenuName) != std::string::npos) return c.get();
    if (!directOnly)
      if (engine::GameObject* deep = FindCardObject(*c, false)) return deep;
  }
  return nullptr;
}

// Used for both adding and removing, so that both name the same listener.
Orv::EventListener ClickListener(SpecialHandleMenuCard* h) {
  return Orv::EventListener::Forever([h](int tag, const engine::EventData& d) { h->ClickSlot(tag, d); },
                                     "SpecialHandleMenuCard.ClickSlot");
}
}  // namespace

// The handler lives for the process, and so does its listener; it goes with the registry at a reset.
SpecialHandleMenuCard::SpecialHandleMenuCard(int id) : SpecialHandleBase(id) {
  Orv::EventManager::Instance().AddEventListener(UserEventType::CLICK_SLOT_EVENT, ClickListener(this));
}

SpecialHandleMenuCard::~SpecialHandleMenuCard() {
  // The check keeps the destructor from creating a new event manager during shutdown.
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::CLICK_SLOT_EVENT, ClickListener(this));
}

void SpecialHandleMenuCard::ExecuteCreate(const HandleArgs& args) {
  if (args.empty()) {
    CreateNewMenuCard();
  } else if (args.size() == 1) {
    townSlotManager.BuildSlotLogic(slotId, 0, BuildSlotOpenSource::TASK);
  }
}

void SpecialHandleMenuCard::ExecuteUpdate(const HandleArgs& args) {
  if (const MenuCardState* s = args.size() == 1 ? ArgAs<MenuCardState>(args, 0) : nullptr) SlotMenuCardUpdate(*s);
}

void SpecialHandleMenuCard::ExecuteDelete(const HandleArgs& args) {
  if (const MenuCardState* s = args.size() == 1 ? ArgAs<MenuCardState>(args, 0) : nullptr) SlotMenuCardUpdateCheck(*s);
}

// A slot with stored commands only gets its card refreshed. Otherwise the card is built for the
// first time, but only once there is a latest recipe with an id other than 0.
void SpecialHandleMenuCard::CreateNewMenuCard() {
  const int slot = slotId;
  const TownSlotVO* vo = townModel.GetSlotVOById(slot);
  if (!vo || !townSlotManager.GetSlotTransformBySlotID(slot)) return;
  if (!vo->cmdData.empty()) {
    SlotMenuCardUpdate(MenuCardState::Normal);
    return;
  }
  CookBookModel* recipes = ObjectManager::GetInstance().cookBookModel.get();
  if (!recipes || recipes->LatestCookBookVo().CookBookId == 0) return;
  // The build and the replay of its last command come first, because SlotMenuCardUpdate looks for
  // the card among the anchor's children.
  townSlotManager.BuildSlotLogic(slot, 0, BuildSlotOpenSource::TASK);
  townSlotManager.PlaySlotCacheLastCmd(slot);
  // SlotMenuCardUpdate works on slotId, so the id this call began with is put back after the build
  // calls.
  slotId = slot;
  SlotMenuCardUpdate(MenuCardState::Create);
}

// Returns the card it updated, or null when the row, the anchor, its children or the card object
// is missing. The component is added the first time the object is found without one.
SlotMenuCard* SpecialHandleMenuCard::SlotMenuCardUpdate(MenuCardState state) {
  if (!townSlotItem) {
    engine::Debug::LogError("townSlotItem...null");
    return nullptr;
  }
  engine::GameObject* anchor = townSlotManager.GetSlotTransformBySlotID(slotId);
  if (!anchor || anchor->childCount() == 0) return nullptr;
  engine::GameObject* cardObj = FindCardObject(*anchor, true);
  // The pack's looks carry the card inside the skin.
  if (!cardObj) cardObj = FindCardObject(*anchor, false);
  if (!cardObj) return nullptr;
  SlotMenuCard* card = cardObj->GetComponent<SlotMenuCard>();
  if (!card) card = &cardObj->AddComponent<SlotMenuCard>();
  switch (state) {
    case MenuCardState::Create: card->CreateMenuCard(); break;
    case MenuCardState::Update: card->UpdateMenuCard(); break;
    case MenuCardState::Normal: card->NormalMenuCard(); break;
    // Takes ClickUpdate and any value outside the enum.
    default: card->ClickUpdateMenucCard(); break;
  }
  return card;
}

// Acts only if the slot's row carries the menu card's name; a missing row is passed over without
// the error SlotMenuCardUpdate would log.
void SpecialHandleMenuCard::SlotMenuCardUpdateCheck(MenuCardState state) {
  const ITownSlotItem* row = townSlotItem;
  if (row && row->name == SlotMenuCard::menuCardSlotName) SlotMenuCardUpdate(state);
}

void SpecialHandleMenuCard::ClickSlot(int, const engine::EventData& data) {
  // With no more than one dish on display there is nothing to change to, so the click is ignored.
  if (data.AsInt(-1) != slotId || CookBookManager::Instance().displayList.size() <= 1) return;
  SlotMenuCardUpdate(MenuCardState::ClickUpdate);
}
