#pragma once
// What the star box view calls back on the results screen: the doubled and the plain claim.
#include "engine/scene/Callback.h"

class SuccessOpenBoxViewData {
 public:
  engine::Action doubleCallBack;
  engine::Action confirmCallBack;
};
