#pragma once
// One record of the developers' test list (TestModel).
#include <cstdint>
#include <string>

#include "core/BaseVO.h"

class TestVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::string name = "name";
  bool isOk = true;
  YELVO_FIELDS(TestVO, Orv::BaseVO, id, name, isOk)
};
