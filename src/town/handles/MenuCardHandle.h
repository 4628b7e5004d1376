#pragma once
// The restaurant's menu board: built once the player has a recipe, its card (SlotMenuCard) follows the
// story's builds and the recipe book, and taps on the board cycle the recipes.
#include "engine/scene/EventData.h"
#include "town/handles/SlotHandleBase.h"

class SlotMenuCard;

class SpecialHandleMenuCard : public SpecialHandleBase {
 public:
  explicit SpecialHandleMenuCard(int slotId);
  ~SpecialHandleMenuCard() override;

  // No argument: the board's set-up at town load. One argument: builds the slot.
  void ExecuteCreate(const HandleArgs& args) override;
  // A MenuCardState: the card's dispatch.
  void ExecuteUpdate(const HandleArgs& args) override;
  // A MenuCardState: the dispatch, only for the row named SlotMenuCard::menuCardSlotName.
  void ExecuteDelete(const HandleArgs& args) override;

  void CreateNewMenuCard();
  // The card of the current slot (made when missing); null without anchor or card object.
  SlotMenuCard* SlotMenuCardUpdate(MenuCardState state);
  void SlotMenuCardUpdateCheck(MenuCardState state);
  void ClickSlot(int tag, const engine::EventData& data);
};
