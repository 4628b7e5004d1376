#pragma once
// A key and a value as one record: {"key":…,"value":…}.
#include "core/BaseVO.h"

namespace Orv {

template <class T1, class T2>
class KeyValueVO : public BaseVO {
 public:
  KeyValueVO() = default;
  KeyValueVO(T1 k, T2 v) : key(std::move(k)), value(std::move(v)) {}
  T1 key{};
  T2 value{};

  YELVO_FIELDS(KeyValueVO, BaseVO, key, value)
};

}  // namespace Orv
