#pragma once
// The recipe book's flags, saved as one record under "COOK_BOOK_DATA_VO": the book and its special tab
// unlocked, the red point of a newly made recipe, the finished opening, and a copy of the last made
// recipe's record (id 0 while none has been made).
#include "core/BaseVO.h"
#include "restaurant/CookBookVO.h"

class CookBookDataVO : public Orv::BaseVO {
 public:
  bool isOpenCookBook = false;
  bool isActiveSpecial = false;
  bool isShowRedPoint = false;
  bool isFinishOpen = false;
  CookBookVO LatestCookBook;

  YELVO_FIELDS(CookBookDataVO, Orv::BaseVO, isOpenCookBook, isActiveSpecial, isShowRedPoint, isFinishOpen, LatestCookBook)
};
