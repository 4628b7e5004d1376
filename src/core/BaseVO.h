#pragma once
// Base of the records that models save and exchange with the server. A record lists its fields once:
//   class UserInfoVO : public Orv::BaseVO { public: int level = 1; std::string name;
//                                           YELVO_FIELDS(UserInfoVO, Orv::BaseVO, level, name) };
// and is written as one compact JSON object of those fields, in that order. Reading assigns only the
// fields that the text names, so callers construct the record with its defaults first.
#include <string>

#include "engine/scene/Fields.h"

namespace Orv {

class BaseVO {
 public:
  virtual ~BaseVO() = default;

  std::string ToJson() const;
  // False (with a logged error) when the text is not a JSON object; the record is then unchanged.
  bool FromJsonOverwrite(const std::string& text);

  // The field list root. Subclasses' YELVO_FIELDS lists override it, so the operations above see
  // every field of the most derived record.
  virtual void VisitFields(engine::FieldVisitor&) {}
  static void CopyFields(BaseVO&, const BaseVO&) {}
};

}  // namespace Orv
