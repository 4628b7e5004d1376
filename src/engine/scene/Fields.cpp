/*
 * Splits vectors, colors, quaternions and rects into records of named components, and gives the
 * null visitor its walk into nested data. Each default Field overload wraps its value in a local
 * adapter and hands it to Record; a visitor that then calls Visit reaches the components by
 * reference. A visitor that overrides the overload for a compound type gets the whole value
 * instead, and no adapter is built.
 */
#include "engine/scene/Fields.h"

namespace engine {

// Compound values default to records of their components, so visitors that only know numbers work.
namespace {
// Holds a reference to the caller's vector, so whatever a visitor writes to x or y lands in the
// original.
struct V2 final : RecordAccess {
  Vector2& v;
  explicit V2(Vector2& x) : v(x) {}
  void Visit(FieldVisitor& f) override { f.Field("x", v.x); f.Field("y", v.y); }
};
struct V3 final : RecordAccess {
  Vector3& v;
  explicit V3(Vector3& x) : v(x) {}
  void Visit(FieldVisitor& f) override { f.Field("x", v.x); f.Field("y", v.y); f.Field("z", v.z); }
};
struct V4 final : RecordAccess {
  Vector4& v;
  explicit V4(Vector4& x) : v(x) {}
  void Visit(FieldVisitor& f) override { f.Field("x", v.x); f.Field("y", v.y); f.Field("z", v.z); f.Field("w", v.w); }
};
struct C4 final : RecordAccess {
  Color& v;
  explicit C4(Color& x) : v(x) {}
  void Visit(FieldVisitor& f) override { f.Field("r", v.r); f.Field("g", v.g); f.Field("b", v.b); f.Field("a", v.a); }
};
struct Q4 final : RecordAccess {
  Quaternion& v;
  explicit Q4(Quaternion& x) : v(x) {}
  void Visit(FieldVisitor& f) override { f.Field("x", v.x); f.Field("y", v.y); f.Field("z", v.z); f.Field("w", v.w); }
};
struct R4 final : RecordAccess {
  Rect& v;
  explicit R4(Rect& x) : v(x) {}
  void Visit(FieldVisitor& f) override {
    f.Field("x", v.x); f.Field("y", v.y); f.Field("width", v.width); f.Field("height", v.height);
  }
};
}  // namespace

// The adapter lives only for the length of this call, so Record must not keep a pointer to it.
void FieldVisitor::Field(const char* name, Vector2& v) { V2 r(v); Record(name, r); }
void FieldVisitor::Field(const char* name, Vector3& v) { V3 r(v); Record(name, r); }
void FieldVisitor::Field(const char* name, Vector4& v) { V4 r(v); Record(name, r); }
void FieldVisitor::Field(const char* name, Color& v) { C4 r(v); Record(name, r); }
void FieldVisitor::Field(const char* name, Quaternion& v) { Q4 r(v); Record(name, r); }
void FieldVisitor::Field(const char* name, Rect& v) { R4 r(v); Record(name, r); }

void NullFieldVisitor::Record(const char*, RecordAccess& rec) { rec.Visit(*this); }
void NullFieldVisitor::List(const char*, ListAccess& list) {
  // Elements go back through this same visitor, so lists of records or of lists are walked to the
  // bottom.
  for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
}

}  // namespace engine
