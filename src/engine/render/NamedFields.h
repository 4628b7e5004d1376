#pragma once
// A field list whose layout names differ from the members that hold them: components whose setters
// have side effects (a slider clamps and notifies, a toggle tells its group) keep their state in
// private members and list them as (layoutName, member) pairs:
//   YELVO_NAMED_FIELDS(Slider, Selectable, (value, value_), (minValue, minValue_))
// It drives the same visitors and copies as YELVO_FIELDS.
#include "engine/scene/Fields.h"

#define YELVO_NF_VISIT_(n, m) ::engine::VisitField(v__, #n, this->m);
#define YELVO_NF_VISIT(p) YELVO_NF_VISIT_ p
#define YELVO_NF_COPY_(n, m) dst__.m = src__.m;
#define YELVO_NF_COPY(p) YELVO_NF_COPY_ p

#define YELVO_NAMED_FIELDS(Self, Base, ...)                   \
 public:                                                      \
  using FieldBase = Base;                                     \
  void VisitFields(::engine::FieldVisitor& v__) {             \
    Base::VisitFields(v__);                                   \
    YELVO_FOREACH(YELVO_NF_VISIT, __VA_ARGS__)                \
  }                                                           \
  static void CopyFields(Self& dst__, const Self& src__) {    \
    Base::CopyFields(dst__, src__);                           \
    YELVO_FOREACH(YELVO_NF_COPY, __VA_ARGS__)                 \
  }
