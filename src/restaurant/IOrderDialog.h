#pragma once
// A row of the order dialogue table "OrderDialog", keyed by id: the staff member's and the guest's lines
// (NPC line ids joined by "|"), spoken alternately while an order is taken. The lists are parsed on
// first read and kept; a piece that is no integer is left out of its list with a warning.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class IOrderDialog {
 public:
  int32_t id = 0;
  std::string waiterDialog;
  std::string customerDialong;

  const std::vector<int32_t>& WaiterList() const;
  const std::vector<int32_t>& CustomerList() const;

  YELVO_RECORD(IOrderDialog, id, waiterDialog, customerDialong)

 private:
  mutable bool waiterParsed_ = false, customerParsed_ = false;
  mutable std::vector<int32_t> waiterList, customerList;
};
