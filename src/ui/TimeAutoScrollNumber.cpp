/*
 * Splits a count of seconds at 60 and pads the remainder to two digits.
 */
#include "ui/TimeAutoScrollNumber.h"

#include "engine/text/NumberFormat.h"

namespace Orv {

std::string TimeAutoScrollNumber::FormatData(int data) const {
  return engine::NumberFormat::ToString(data / 60) + ":" + engine::NumberFormat::Format(data % 60, "D2");
}

}  // namespace Orv
