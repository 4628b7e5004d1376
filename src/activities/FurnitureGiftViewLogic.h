#pragma once
// The furniture gift pop-up. Its class function EventDotMethod is the analytics of every gift offer
// pop-up: the packs, the strategy offers and the furniture gift report their opening, closing and
// purchase results through it.
class FurnitureGiftViewLogic {
 public:
  // dotType: 0 opened; 1 closed without buying, 2 closed after buying, 3 closed after a failed purchase;
  // 4 bought, 5 purchase failed. Types of 6 and above send nothing. state is the opening state (2 from
  // the home icon, 0 from a level, otherwise the queue's), giftType the caller's gift number.
  static void EventDotMethod(int dotType, int state, int giftType);
};
