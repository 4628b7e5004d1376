#pragma once
// The top bar of counters over the home screen and most views. It decides nothing by itself: every view
// that opens pushes a request (TopViewSubCell) naming the items it wants and withdraws it by its own
// object when it closes; the newest request still present decides, applied on the next frame.
//
// Each request carries its own add-state (whether the counters' add buttons are usable) and title, so a
// view that closes out of order takes only its own state with it (the design popped these two stacks by
// position, which let a closing view remove a newer view's state).
//
// Opened once while the game loads and hidden; ENTER_TOWN shows it. Not counted.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"

class TopUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/TopUIView")

 public:
  using AddState = std::vector<std::pair<TopUIInfoType, int>>;
  struct Request {
    TopViewSubCell cell;
    AddState addState;
    std::string title;
  };

  static void PushSub(const TopViewSubCell& cell, bool immediately);
  static void PopSub(const engine::GameObject* key);
  static const std::vector<TopUIInfoType> EmptySubList;
  static const std::vector<TopUIInfoType> AllSubList;
  static const std::vector<TopUIInfoType> AllGroupList;
  static const AddState DefaultAddState;

  engine::Handle<engine::Text> GoldText, MoneyText, StarText;

  void OnEnter() override;
  void OnEnterTown(int tag, const engine::EventData& data);
  void OnPushSub(int tag, const engine::EventData& data);
  void OnPopSub(int tag, const engine::EventData& data);
  void OnAddSub(int tag, const engine::EventData& data);
  void OnNameSub(int tag, const engine::EventData& data);
  void OnItemUpdate(int tag, const engine::EventData& data);
  void OnBackSub(int tag, const engine::EventData& data);
  void OnStartStory(int tag, const engine::EventData& data);
  void OnEndStory(int tag, const engine::EventData& data);
  void OnLockUI(int tag, const engine::EventData& data);
  void OnUnLockUI(int tag, const engine::EventData& data);
  // The back button: closes (or runs the action of) the newest back target of the front request's owner.
  void onClickBack();

  // The local x of each packed item's anchor: the items of `list` except BACK, TITLE and HEAD_PORTRAIT,
  // by enumeration value, packed from the right edge of a bar `baseWidth` wide leftwards, 5 units in,
  // touching each other (`width` gives an item's anchor width).
  static std::vector<std::pair<TopUIInfoType, float>> PackPositions(std::vector<TopUIInfoType> list, float baseWidth,
                                                                     float (*width)(TopUIInfoType));
  void Update() override;

  // The items the bar applies next, the newest add-state (the default without requests) and title.
  const std::vector<TopUIInfoType>& CurrentList() const;
  const AddState& CurrentAddState() const;
  std::string CurrentTitle() const;
  // Whether an item's add button is usable under the current add-state.
  bool IsAddUsable(TopUIInfoType item) const;
  void RefreshCounters();

  std::vector<Request> m_TopList;  // newest first
  std::vector<TopUIViewCloseData> m_AllCloseList;  // oldest first
  bool mLockUI = false;  // while the level screen locks input: settings, menu, coin and gem do nothing
  bool isSubViewChange = false;
  bool isAddIconChange = false;

  YELVO_FIELDS(TopUIViewLogic, Orv::BaseViewLogic, GoldText, MoneyText, StarText)
};
