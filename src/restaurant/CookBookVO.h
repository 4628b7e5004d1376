#pragma once
// A recipe record of the player's recipe book: the recipe's id, its state and whether it is special
// (time-limited or on the special tab). The model owns the records; every list refers to them.
#include <cstdint>

#include "core/BaseVO.h"

// A recipe's state, stored and sent as its number. Locally a state only moves forward; OWN_LEARN is final.
enum class CookBookStatus : int32_t {
  NONE = 1,           // known, not owned, not for sale
  NONECANBUY = 2,     // not owned, can be bought with diamonds
  OWN_NOT_LEARN = 3,  // collected, not made yet
  NEW_LEARN = 4,      // made, not yet looked at in the book
  OWN_LEARN = 5,      // made and seen
};

class CookBookVO : public Orv::BaseVO {
 public:
  int32_t CookBookId = 0;
  CookBookStatus Status = CookBookStatus::NONE;
  bool IsActivityCookBook = false;

  bool IsLearned() const { return Status == CookBookStatus::NEW_LEARN || Status == CookBookStatus::OWN_LEARN; }
  bool IsOwned() const { return static_cast<int32_t>(Status) >= static_cast<int32_t>(CookBookStatus::OWN_NOT_LEARN); }
  bool IsNotOwned() const { return Status == CookBookStatus::NONE || Status == CookBookStatus::NONECANBUY; }

  YELVO_FIELDS(CookBookVO, Orv::BaseVO, CookBookId, Status, IsActivityCookBook)
};
