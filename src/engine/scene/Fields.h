/*
 * Turns a class's field list into two generated methods: VisitFields, which shows each field to a
 * visitor, and CopyFields, which assigns field by field. VisitFields calls VisitField for each
 * name, and VisitField picks at compile time the one visitor call that fits the field's type.
 * Records and vectors are wrapped in small adapters, which call back into VisitFields or
 * VisitField, so nesting of any depth goes through the same dispatch. Fields are passed by mutable
 * reference, so one list serves both visitors that read values and visitors that write them.
 */
#pragma once
// One field list per class.
//
// A class lists its fields once with YELVO_FIELDS (components and derived records) or YELVO_RECORD
// (plain records). The list drives layout fields, JSON records, copies made by Instantiate and look-ups
// by field name. Visitors are type-erased (FieldVisitor), so headers stay light: the JSON and layout
// readers live in .cpp files.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {

class FieldVisitor;

// A nested record seen through the visitor.
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  // Shows the record's fields to v. A visitor's Record has to call this itself; otherwise the
  // contents of the record are passed over.
  virtual void Visit(FieldVisitor& v) = 0;
};

// A list field: its size can be read and set, and each element visited (as a field with an empty name).
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t Size() const = 0;
  // A visitor that fills the list sets the size first, because VisitElement only reaches elements
  // that already exist.
  virtual void Resize(size_t n) = 0;
  virtual void VisitElement(size_t i, FieldVisitor& v) = 0;
};

// What a reference field accepts: the handle's target type.
struct RefType {
  // Set from typeid(...).name(), whose spelling depends on the compiler, so it suits messages
  // better than stored data or comparisons.
  const char* typeName;
  // Tests whether an object may be put in the field. The test is a dynamic_cast, so derived types
  // pass and a null object gives false.
  bool (*accepts)(const Object*);
};

// A stored method binding: a target by path (object, optionally a component type), a method name and an
// optional fixed argument. Layouts write them for buttons and events.
struct PersistentCall {
  // A handle rather than a pointer, which lets a visitor's Calls redirect it; Instantiate does
  // this for targets inside the copied tree.
  HandleBase target;
  std::string comp;    // component type name; empty or "GameObject" for the object itself
  std::string method;
  EventData arg;       // fixed argument; none means "pass the event's own argument"
};

// The type-erased receiver of a field list. Scalars, references, records and lists must be handled
// by every concrete visitor, while math types fall back to records of their components, and
// bindings and unsupported values are ignored by default. The calls are made through a
// FieldVisitor reference, so a subclass that overrides one Field overload, and thereby hides the
// others by name, still receives them all.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, int32_t& v) = 0;
  virtual void Field(const char* name, int64_t& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, double& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  // The defaults for the math types call Record with the same name, so a Vector2 called "size"
  // arrives as a record "size" holding "x" and "y".
  virtual void Field(const char* name, Vector2& v);
  virtual void Field(const char* name, Vector3& v);
  virtual void Field(const char* name, Vector4& v);
  virtual void Field(const char* name, Color& v);
  virtual void Field(const char* name, Quaternion& v);
  virtual void Field(const char* name, Rect& v);
  virtual void Ref(const char* name, HandleBase& h, const RefType& type) = 0;
  virtual void Record(const char* name, RecordAccess& rec) = 0;
  virtual void List(const char* name, ListAccess& list) = 0;
  // Method bindings. Records skip them.
  virtual void Calls(const char* name, std::vector<PersistentCall>& calls) { (void)name; (void)calls; }
  // Dictionaries and other values records skip; visitors may ignore them.
  virtual void Skipped(const char* name) { (void)name; }
};

// Base visitor that ignores everything; override what you need.
class NullFieldVisitor : public FieldVisitor {
 public:
  // The scalar overloads leave the value untouched, so a derived visitor changes only the kinds of
  // field it overrides.
  void Field(const char*, bool&) override {}
  void Field(const char*, int32_t&) override {}
  void Field(const char*, int64_t&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, double&) override {}
  void Field(const char*, std::string&) override {}
  // Overriding the math types as well stops the base class from breaking them into records, which
  // would be a walk with no effect here.
  void Field(const char*, Vector2&) override {}
  void Field(const char*, Vector3&) override {}
  void Field(const char*, Vector4&) override {}
  void Field(const char*, Color&) override {}
  void Field(const char*, Quaternion&) override {}
  void Field(const char*, Rect&) override {}
  void Ref(const char*, HandleBase&, const RefType&) override {}
  void Record(const char* name, RecordAccess& rec) override;  // walks into the record
  void List(const char* name, ListAccess& list) override;     // walks every element
};

template <class T>
class Handle;
// Declared ahead of its definition because VectorAdapter calls it for each element, while
// VisitField itself creates VectorAdapter.
template <class T>
void VisitField(FieldVisitor& v, const char* name, T& f);

namespace detail {
// True for types with a callable VisitFields, which YELVO_FIELDS and YELVO_RECORD generate or a
// base class supplies.
template <class T>
concept HasFieldList = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };
// Lets a type supply its own visiting code as a free function VisitCustomField. It is found by
// argument-dependent lookup, so it belongs in the namespace of the type it serves.
template <class T>
concept HasCustomField = requires(FieldVisitor& v, const char* n, T& t) { VisitCustomField(v, n, t); };
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
// Also exposes the handle's target type, from which VisitField builds the RefType.
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};

// Presents any type with a field list as a RecordAccess. It only borrows the record, so it must
// not outlive it.
template <class T>
class RecordAdapter final : public RecordAccess {
 public:
  explicit RecordAdapter(T& r) : r_(r) {}
  void Visit(FieldVisitor& v) override { r_.VisitFields(v); }

 private:
  T& r_;
};

// Presents a vector of any element type as a ListAccess. The vector is borrowed, and sizes set
// through the adapter apply directly to it.
template <class T>
class VectorAdapter final : public ListAccess {
 public:
  explicit VectorAdapter(std::vector<T>& v) : v_(v) {}
  size_t Size() const override { return v_.size(); }
  // Shrinking drops elements from the end and growing appends value-initialized ones. Either may
  // invalidate references to elements taken earlier.
  void Resize(size_t n) override { v_.resize(n); }
  // The index is not checked, so i must be below Size(). The empty name tells the visitor that
  // this is an element and not a named field.
  void VisitElement(size_t i, FieldVisitor& v) override {
    if constexpr (std::is_same_v<T, bool>) {
      // vector<bool> packs its elements and returns a proxy instead of a bool&, so the value goes
      // through a local and is stored back after the visit.
      bool b = v_[i];
      VisitField(v, "", b);
      v_[i] = b;
    } else {
      VisitField(v, "", v_[i]);
    }
  }

 private:
  std::vector<T>& v_;
};

// An ordinary function for each target type, so that its address fits the plain function pointer
// in RefType.
template <class T>
bool AcceptsAs(const Object* o) {
  return dynamic_cast<const T*>(o) != nullptr;
}
}  // namespace detail

// Picks the visitor call by the static type of the field. The first matching branch wins, so the
// order matters: bool must be caught before the small integers, bound calls before general
// vectors, and a custom visit before a field list. Only the chosen branch is instantiated, so an
// unsupported type compiles and ends in Skipped.
template <class T>
void VisitField(FieldVisitor& v, const char* name, T& f) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                std::is_same_v<T, Color> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Rect>) {
    v.Field(name, f);
  } else if constexpr (std::is_enum_v<T>) {
    // Enums travel as int32_t and are stored back even if the visitor only read them. An enum with
    // a wider underlying type keeps only what fits in 32 bits.
    int32_t tmp = static_cast<int32_t>(f);
    v.Field(name, tmp);
    f = static_cast<T>(tmp);
  } else if constexpr (std::is_integral_v<T> && sizeof(T) < 4) {
    // Covers 8-bit and 16-bit integers. The cast back does no range check: a visitor that writes
    // 300 to a uint8_t field leaves 44, which is 300 - 256.
    int32_t tmp = static_cast<int32_t>(f);
    v.Field(name, tmp);
    f = static_cast<T>(tmp);
  } else if constexpr (std::is_integral_v<T>) {
    // Takes the remaining integers, such as uint32_t, whose value 3000000000 would not fit in an
    // int32_t. A uint64_t above the int64_t maximum shows up as negative here but converts back to
    // the same bits.
    int64_t tmp = static_cast<int64_t>(f);
    v.Field(name, tmp);
    f = static_cast<T>(tmp);
  } else if constexpr (detail::IsHandle<T>::value) {
    using Target = typename detail::IsHandle<T>::Target;
    // One static instance per target type, so a visitor may keep a reference to it after the call.
    static const RefType type{typeid(Target).name(), &detail::AcceptsAs<Target>};
    v.Ref(name, f, type);
  } else if constexpr (std::is_same_v<T, std::vector<PersistentCall>>) {
    // A vector of PersistentCall would also match the vector branch below, which would present it
    // as a list of elements instead of bindings.
    v.Calls(name, f);
  } else if constexpr (detail::IsVector<T>::value) {
    // The adapter is a local, so the visitor has to finish with the list before List returns.
    detail::VectorAdapter<typename T::value_type> a(f);
    v.List(name, a);
  } else if constexpr (detail::HasCustomField<T>) {
    // Tried before the field list, so a type that has both is visited through its custom function.
    VisitCustomField(v, name, f);
  } else if constexpr (detail::HasFieldList<T>) {
    detail::RecordAdapter<T> a(f);
    v.Record(name, a);
  } else {
    // Passes on the name alone; the visitor gets no access to the value.
    v.Skipped(name);
  }
}

}  // namespace engine

// ---- the field-list macros
#define YELVO_FE_1(M, a) M(a)
// Each step applies M to the first argument and hands the rest to the macro one lower, ending at
// YELVO_FE_1. The preprocessor does not expand a macro inside itself, hence one macro per count.
// For example YELVO_FE_3(M, a, b, c) becomes M(a) M(b) M(c), in the order of the list.
#define YELVO_FE_2(M, a, ...) M(a) YELVO_FE_1(M, __VA_ARGS__)
#define YELVO_FE_3(M, a, ...) M(a) YELVO_FE_2(M, __VA_ARGS__)
#define YELVO_FE_4(M, a, ...) M(a) YELVO_FE_3(M, __VA_ARGS__)
#define YELVO_FE_5(M, a, ...) M(a) YELVO_FE_4(M, __VA_ARGS__)
#define YELVO_FE_6(M, a, ...) M(a) YELVO_FE_5(M, __VA_ARGS__)
#define YELVO_FE_7(M, a, ...) M(a) YELVO_FE_6(M, __VA_ARGS__)
#define YELVO_FE_8(M, a, ...) M(a) YELVO_FE_7(M, __VA_ARGS__)
#define YELVO_FE_9(M, a, ...) M(a) YELVO_FE_8(M, __VA_ARGS__)
#define YELVO_FE_10(M, a, ...) M(a) YELVO_FE_9(M, __VA_ARGS__)
#define YELVO_FE_11(M, a, ...) M(a) YELVO_FE_10(M, __VA_ARGS__)
#define YELVO_FE_12(M, a, ...) M(a) YELVO_FE_11(M, __VA_ARGS__)
#define YELVO_FE_13(M, a, ...) M(a) YELVO_FE_12(M, __VA_ARGS__)
#define YELVO_FE_14(M, a, ...) M(a) YELVO_FE_13(M, __VA_ARGS__)
#define YELVO_FE_15(M, a, ...) M(a) YELVO_FE_14(M, __VA_ARGS__)
#define YELVO_FE_16(M, a, ...) M(a) YELVO_FE_15(M, __VA_ARGS__)
#define YELVO_FE_17(M, a, ...) M(a) YELVO_FE_16(M, __VA_ARGS__)
#define YELVO_FE_18(M, a, ...) M(a) YELVO_FE_17(M, __VA_ARGS__)
#define YELVO_FE_19(M, a, ...) M(a) YELVO_FE_18(M, __VA_ARGS__)
#define YELVO_FE_20(M, a, ...) M(a) YELVO_FE_19(M, __VA_ARGS__)
#define YELVO_FE_21(M, a, ...) M(a) YELVO_FE_20(M, __VA_ARGS__)
#define YELVO_FE_22(M, a, ...) M(a) YELVO_FE_21(M, __VA_ARGS__)
#define YELVO_FE_23(M, a, ...) M(a) YELVO_FE_22(M, __VA_ARGS__)
#define YELVO_FE_24(M, a, ...) M(a) YELVO_FE_23(M, __VA_ARGS__)
#define YELVO_FE_25(M, a, ...) M(a) YELVO_FE_24(M, __VA_ARGS__)
#define YELVO_FE_26(M, a, ...) M(a) YELVO_FE_25(M, __VA_ARGS__)
#define YELVO_FE_27(M, a, ...) M(a) YELVO_FE_26(M, __VA_ARGS__)
#define YELVO_FE_28(M, a, ...) M(a) YELVO_FE_27(M, __VA_ARGS__)
#define YELVO_FE_29(M, a, ...) M(a) YELVO_FE_28(M, __VA_ARGS__)
#define YELVO_FE_30(M, a, ...) M(a) YELVO_FE_29(M, __VA_ARGS__)
#define YELVO_FE_31(M, a, ...) M(a) YELVO_FE_30(M, __VA_ARGS__)
#define YELVO_FE_32(M, a, ...) M(a) YELVO_FE_31(M, __VA_ARGS__)
#define YELVO_FE_33(M, a, ...) M(a) YELVO_FE_32(M, __VA_ARGS__)
#define YELVO_FE_34(M, a, ...) M(a) YELVO_FE_33(M, __VA_ARGS__)
#define YELVO_FE_35(M, a, ...) M(a) YELVO_FE_34(M, __VA_ARGS__)
#define YELVO_FE_36(M, a, ...) M(a) YELVO_FE_35(M, __VA_ARGS__)
#define YELVO_FE_37(M, a, ...) M(a) YELVO_FE_36(M, __VA_ARGS__)
#define YELVO_FE_38(M, a, ...) M(a) YELVO_FE_37(M, __VA_ARGS__)
#define YELVO_FE_39(M, a, ...) M(a) YELVO_FE_38(M, __VA_ARGS__)
#define YELVO_FE_40(M, a, ...) M(a) YELVO_FE_39(M, __VA_ARGS__)
#define YELVO_FE_41(M, a, ...) M(a) YELVO_FE_40(M, __VA_ARGS__)
#define YELVO_FE_42(M, a, ...) M(a) YELVO_FE_41(M, __VA_ARGS__)
#define YELVO_FE_43(M, a, ...) M(a) YELVO_FE_42(M, __VA_ARGS__)
#define YELVO_FE_44(M, a, ...) M(a) YELVO_FE_43(M, __VA_ARGS__)
#define YELVO_FE_45(M, a, ...) M(a) YELVO_FE_44(M, __VA_ARGS__)
#define YELVO_FE_46(M, a, ...) M(a) YELVO_FE_45(M, __VA_ARGS__)
#define YELVO_FE_47(M, a, ...) M(a) YELVO_FE_46(M, __VA_ARGS__)
#define YELVO_FE_48(M, a, ...) M(a) YELVO_FE_47(M, __VA_ARGS__)
#define YELVO_FE_49(M, a, ...) M(a) YELVO_FE_48(M, __VA_ARGS__)
#define YELVO_FE_50(M, a, ...) M(a) YELVO_FE_49(M, __VA_ARGS__)
#define YELVO_FE_51(M, a, ...) M(a) YELVO_FE_50(M, __VA_ARGS__)
#define YELVO_FE_52(M, a, ...) M(a) YELVO_FE_51(M, __VA_ARGS__)
#define YELVO_FE_53(M, a, ...) M(a) YELVO_FE_52(M, __VA_ARGS__)
#define YELVO_FE_54(M, a, ...) M(a) YELVO_FE_53(M, __VA_ARGS__)
#define YELVO_FE_55(M, a, ...) M(a) YELVO_FE_54(M, __VA_ARGS__)
#define YELVO_FE_56(M, a, ...) M(a) YELVO_FE_55(M, __VA_ARGS__)
#define YELVO_FE_57(M, a, ...) M(a) YELVO_FE_56(M, __VA_ARGS__)
#define YELVO_FE_58(M, a, ...) M(a) YELVO_FE_57(M, __VA_ARGS__)
#define YELVO_FE_59(M, a, ...) M(a) YELVO_FE_58(M, __VA_ARGS__)
#define YELVO_FE_60(M, a, ...) M(a) YELVO_FE_59(M, __VA_ARGS__)
// Returns its 61st argument. The fields placed in front push the list of macro names to the right,
// so the name that lands in that position matches the number of fields.
#define YELVO_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20,     \
                      _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, \
                      _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, \
                      _59, _60, NAME, ...)                                                                           \
  NAME
// With three fields a, b, c, the names YELVO_FE_60 down to YELVO_FE_4 fill the 57 places left
// before NAME, so YELVO_FE_3 is picked. The limit is 60 fields: with 61, NAME would be the last
// field itself and the code would not compile. To raise it, add YELVO_FE_ macros, parameters of
// YELVO_FE_PICK and names in this list together. An empty list does not work either, which is why
// YELVO_NO_FIELDS exists.
#define YELVO_FOREACH(M, ...)                                                                                        \
  YELVO_FE_PICK(__VA_ARGS__, YELVO_FE_60, YELVO_FE_59, YELVO_FE_58, YELVO_FE_57, YELVO_FE_56, YELVO_FE_55,           \
                YELVO_FE_54, YELVO_FE_53, YELVO_FE_52, YELVO_FE_51, YELVO_FE_50, YELVO_FE_49, YELVO_FE_48,           \
                YELVO_FE_47, YELVO_FE_46, YELVO_FE_45, YELVO_FE_44, YELVO_FE_43, YELVO_FE_42, YELVO_FE_41,           \
                YELVO_FE_40, YELVO_FE_39, YELVO_FE_38, YELVO_FE_37, YELVO_FE_36, YELVO_FE_35, YELVO_FE_34,           \
                YELVO_FE_33, YELVO_FE_32, YELVO_FE_31, YELVO_FE_30, YELVO_FE_29, YELVO_FE_28, YELVO_FE_27,           \
                YELVO_FE_26, YELVO_FE_25, YELVO_FE_24, YELVO_FE_23, YELVO_FE_22, YELVO_FE_21, YELVO_FE_20,           \
                YELVO_FE_19, YELVO_FE_18, YELVO_FE_17, YELVO_FE_16, YELVO_FE_15, YELVO_FE_14, YELVO_FE_13,           \
                YELVO_FE_12, YELVO_FE_11, YELVO_FE_10, YELVO_FE_9, YELVO_FE_8, YELVO_FE_7, YELVO_FE_6, YELVO_FE_5,   \
                YELVO_FE_4, YELVO_FE_3, YELVO_FE_2, YELVO_FE_1)                                                      \
  (M, __VA_ARGS__)

// The field's spelling becomes the name visitors see, so renaming a member also changes the key
// for name-based look-ups. v__ is the parameter of the generated VisitFields.
#define YELVO_VISIT_ONE(f) ::engine::VisitField(v__, #f, this->f);
// Plain member assignment, so a copied handle still refers to the source's target. Instantiate
// redirects such handles in a later pass.
#define YELVO_COPY_ONE(f) dst__.f = src__.f;

// Fields of a class deriving from Base (a component, or a record with a field list of its own).
#define YELVO_FIELDS(Self, Base, ...)                                          \
 public:                                                                       \
  using FieldBase = Base;                                                      \
  void VisitFields(::engine::FieldVisitor& v__) {                              \
    Base::VisitFields(v__);                                                    \
    YELVO_FOREACH(YELVO_VISIT_ONE, __VA_ARGS__)                                \
  }                                                                            \
  static void CopyFields(Self& dst__, const Self& src__) {                     \
    Base::CopyFields(dst__, src__);                                            \
    YELVO_FOREACH(YELVO_COPY_ONE, __VA_ARGS__)                                 \
  }

// A derived class that adds no fields of its own.
#define YELVO_NO_FIELDS(Self, Base) \
 public:                            \
  using FieldBase = Base;

// Fields of a plain record with no base field list.
#define YELVO_RECORD(Self, ...)                                 \
 public:                                                        \
  void VisitFields(::engine::FieldVisitor& v__) {               \
    YELVO_FOREACH(YELVO_VISIT_ONE, __VA_ARGS__)                 \
  }                                                             \
  static void CopyFields(Self& dst__, const Self& src__) {      \
    YELVO_FOREACH(YELVO_COPY_ONE, __VA_ARGS__)                  \
  }
