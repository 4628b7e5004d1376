#pragma once
// The top bar of counters over the home screen. For now it is the home screen's least form: the
// loading screen opens it hidden, ENTER_TOWN shows it, and it keeps the requests of open views
// (PushSub / PopSub, through the bus), newest first; its counters come with the home screen.
#include <vector>

#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"

class TopUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/TopUIView")

 public:
  // A view's request while it is open: raises TOP_PUSH_SUB_LIST (or TOP_PUSH_SUB_LIST_IMMEDIATELY).
  static void PushSub(const TopViewSubCell& cell, bool immediately);
  // Withdraws the object's request: raises TOP_POP_SUB_LIST with it.
  static void PopSub(const engine::GameObject* key);
  // The empty item list: the bar shows nothing.
  static const std::vector<TopUIInfoType> EmptySubList;

  void OnEnter() override;
  void OnEnterTown(int tag, const engine::EventData& data);
  void OnPushSub(int tag, const engine::EventData& data);
  void OnPopSub(int tag, const engine::EventData& data);

  std::vector<TopViewSubCell> subList;  // newest first

  YELVO_NO_FIELDS(TopUIViewLogic, Orv::BaseViewLogic)
};
