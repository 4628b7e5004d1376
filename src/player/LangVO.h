#pragma once
// A row of a one-table-for-all-languages text table: the key, then one text per language.
#include <string>

#include "engine/scene/Fields.h"

namespace Orv {

class LangVO {
 public:
  std::string key, ar, cs, da, de, en, es, fr, hu, id, it, ja, ko, nl, no, pl, pt, ru, sv, tr, zhs, zht;

  YELVO_RECORD(LangVO, key, ar, cs, da, de, en, es, fr, hu, id, it, ja, ko, nl, no, pl, pt, ru, sv, tr, zhs, zht)
};

}  // namespace Orv
