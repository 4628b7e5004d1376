#pragma once
// The rolling counter showing its value as minutes and seconds: 75 shows as 1:15, 5 as 0:05, 3600 as
// 60:00.
#include "ui/UIAutoScrollNumber.h"

namespace Orv {

class TimeAutoScrollNumber : public UIAutoScrollNumber {
 public:
  std::string FormatData(int data) const override;

  YELVO_NO_FIELDS(TimeAutoScrollNumber, UIAutoScrollNumber)
};

}  // namespace Orv
