/*
 * Turns JSON layout texts into template object trees and hands out live copies of them. Load looks
 * in the cache, fetches the text from the installed source or the asset layer, and has Build parse
 * it; Instantiate then clones the resulting template. Build works in two passes: BuildNode first
 * creates objects and components and fills plain fields through FieldReader, while references and
 * method bindings are queued in a Context and resolved once the whole tree stands, so a field may
 * point at an object described later in the text. Problems found on the way are logged and
 * collected per layout name, and apart from a text that is not a JSON object they leave the rest
 * of the tree to be built. The cache, error lists and hooks share one process-wide state.
 */
#include "engine/scene/Layout.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
using json = nlohmann::ordered_json;

struct LayoutState {
  // Weak by design: the runtime owns the templates, so an entry can outlive its object. Load
  // therefore tests the handle before trusting a hit.
  std::map<std::string, Handle<GameObject>> cache;
  std::map<std::string, std::vector<std::string>> errors;
  Layout::TextSource source;
  Layout::LayerResolver layers;
};
LayoutState& State() {
  static LayoutState s;  // the layout cache; templates themselves live in the runtime and die with it
  return s;
}

// Layout texts come through the asset layer, so bundles and the downloaded folder see them too.
bool ReadThroughAssets(const std::string& path, std::string& out) {
  // False covers both a missing entry and one that fails to load; Load reports either as not
  // found.
  if (!Assets::Exists("text", path)) return false;
  auto t = Assets::LoadText(path);
  if (!t) return false;
  out = t->bytes;
  return true;
}

// A reference or method binding waiting for the whole tree to exist.
struct PendingRef {
  // Points straight into a field of a live component, so that field must not move before Build
  // resolves the queue. FieldReader::List resizes a list once, before visiting its elements, for
  // this reason.
  HandleBase* handle;
  std::string path;
  std::string comp;
  const RefType* type;
  std::string where;
};
struct PendingCall {
  // List plus index instead of a pointer to the entry, because later push_backs into the same list
  // may reallocate it while the binding waits.
  std::vector<PersistentCall>* calls;
  size_t index;
  std::string path;
  std::string where;
};

// Carries what one Build call needs. The strings in the queues are owned copies, since the JSON
// being walked may be a temporary that is gone by the time they are resolved.
struct Context {
  std::string layout;
  std::vector<std::string>* errors;
  std::vector<PendingRef> refs;
  std::vector<PendingCall> calls;
  // Records and logs the message, then returns; the caller decides whether to skip the item or
  // carry on.
  void Error(const std::string& msg) {
    std::string line = "Layout '" + layout + "': " + msg;
    Debug::LogError(line);
    errors->push_back(line);
  }
};

// Needs at least n numbers and ignores extra ones. On failure `out` may already be partly
// overwritten, so callers use it only after true.
bool ReadFloats(const json& j, float* out, int n) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < n) return false;
    for (int i = 0; i < n; ++i) {
      if (!j[i].is_number()) return false;
      out[i] = j[i].get<float>();
    }
    return true;
  }
  return false;
}

// Returns -1 for anything but a hex digit, which ReadColor uses to reject the whole string.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts 6 or 8 hex digits with an optional '#', or an array of 3 or 4 floats. Alpha defaults to
// 1, and `c` is untouched on failure. For example "#FF8000" gives 255/255 = 1, 128/255 = about
// 0.502, 0 and alpha 1. Array values are taken as they are, without dividing by 255.
bool ReadColor(const json& j, Color& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    c = {v[0], v[1], v[2], v[3]};
    return true;
  }
  float v[4] = {1, 1, 1, 1};
  if (j.is_array() && j.size() == 3 && ReadFloats(j, v, 3)) {
    c = {v[0], v[1], v[2], 1};
    return true;
  }
  if (ReadFloats(j, v, 4)) {
    c = {v[0], v[1], v[2], v[3]};
    return true;
  }
  return false;
}

// Reads the fields a JSON object names into whatever the visitor walks; reports names it never saw.
class FieldReader final : public FieldVisitor {
 public:
  // Keeps `value` by reference, so the JSON must outlive the reader. `where` grows as readers
  // nest, giving error positions such as "Root/Panel:Type.items[2]". With `isElement`, the value
  // may itself be the field instead of an object holding it.
  FieldReader(Context& ctx, const json& value, std::string where, bool isElement = false)
      : ctx_(ctx), value_(value), where_(std::move(where)), element_(isElement) {}

  // In these overloads the lambda assigns only when the JSON kind fits and otherwise returns
  // false, which makes Read log an error and leaves the field at its previous value.
  void Field(const char* n, bool& v) override { Read(n, [&](const json& j) { return j.is_boolean() ? (v = j.get<bool>(), true) : false; }); }
  // Strict about kind: 3 is accepted, 3.0 is not.
  void Field(const char* n, int32_t& v) override { Read(n, [&](const json& j) { return j.is_number_integer() ? (v = j.get<int32_t>(), true) : false; }); }
  void Field(const char* n, int64_t& v) override { Read(n, [&](const json& j) { return j.is_number_integer() ? (v = j.get<int64_t>(), true) : false; }); }
  void Field(const char* n, float& v) override { Read(n, [&](const json& j) { return j.is_number() ? (v = j.get<float>(), true) : false; }); }
  void Field(const char* n, double& v) override { Read(n, [&](const json& j) { return j.is_number() ? (v = j.get<double>(), true) : false; }); }
  void Field(const char* n, std::string& v) override { Read(n, [&](const json& j) { return j.is_string() ? (v = j.get<std::string>(), true) : false; }); }
  void Field(const char* n, Vector2& v) override { Read(n, [&](const json& j) { float f[2]; return ReadFloats(j, f, 2) ? (v = {f[0], f[1]}, true) : false; }); }
  void Field(const char* n, Vector3& v) override {
    Read(n, [&](const json& j) {
      float f[3] = {0, 0, 0};
      // Two numbers are enough for a Vector3: [10, 20] becomes (10, 20, 0).
      if (j.is_array() && j.size() == 2 && ReadFloats(j, f, 2)) return v = {f[0], f[1], 0}, true;
      return ReadFloats(j, f, 3) ? (v = {f[0], f[1], f[2]}, true) : false;
    });
  }
  void Field(const char* n, Vector4& v) override { Read(n, [&](const json& j) { float f[4]; return ReadFloats(j, f, 4) ? (v = {f[0], f[1], f[2], f[3]}, true) : false; }); }
  void Field(const char* n, Color& v) override { Read(n, [&](const json& j) { return ReadColor(j, v); }); }
  void Field(const char* n, Quaternion& v) override {
    Read(n, [&](const json& j) {
      float f[4];
      // Three numbers are Euler angles and exactly that length is tested first; four or more fall
      // through to the raw components.
      if (j.is_array() && j.size() == 3 && ReadFloats(j, f, 3)) return v = Quaternion::Euler(f[0], f[1], f[2]), true;
      return ReadFloats(j, f, 4) ? (v = {f[0], f[1], f[2], f[3]}, true) : false;
    });
  }
  void Field(const char* n, Rect& v) override { Read(n, [&](const json& j) { float f[4]; return ReadFloats(j, f, 4) ? (v = {f[0], f[1], f[2], f[3]}, true) : false; }); }

  // Only queues the target, because the object named may not have been built yet. Accepted forms
  // are null, which clears the handle at once, a path string, or an object with "ref" and an
  // optional "comp".
  void Ref(const char* n, HandleBase& h, const RefType& type) override {
    Read(n, [&](const json& j) {
      if (j.is_null()) return h.Reset(), true;
      if (j.is_string()) {
        ctx_.refs.push_back({&h, j.get<std::string>(), "", &type, where_ + "." + n});
        return true;
      }
      if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
      std::string comp = j.contains("comp") && j["comp"].is_string() ? j["comp"].get<std::string>() : "";
      ctx_.refs.push_back({&h, j["ref"].get<std::string>(), comp, &type, where_ + "." + n});
      return true;
    });
  }

  // A nested record gets its own reader, so its field names are checked against its own JSON
  // object and not the enclosing one.
  void Record(const char* n, RecordAccess& rec) override {
    Read(n, [&](const json& j) {
      if (!j.is_object()) return false;
      FieldReader sub(ctx_, j, where_ + "." + n);
      rec.Visit(sub);
      sub.ReportUnknown();
      return true;
    });
  }

  void List(const char* n, ListAccess& list) override {
    Read(n, [&](const json& j) {
      if (!j.is_array()) return false;
      // The list takes exactly the JSON's length before any element is read; handles queued from
      // the elements would dangle if it were resized afterwards.
      list.Resize(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        FieldReader sub(ctx_, j[i], where_ + "." + n + "[" + std::to_string(i) + "]", true);
        list.VisitElement(i, sub);
      }
      return true;
    });
  }

  // Replaces the existing bindings instead of adding to them. An entry without a method name is
  // reported and dropped, so positions in `calls` can differ from those in the JSON.
  void Calls(const char* n, std::vector<PersistentCall>& calls) override {
    Read(n, [&](const json& j) {
      if (!j.is_array()) return false;
      calls.clear();
      for (const json& c : j) {
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
          ctx_.Error("method binding without a method at " + where_ + "." + n);
          continue;
        }
        PersistentCall pc;
        pc.method = c["method"].get<std::string>();
        if (c.contains("comp") && c["comp"].is_string()) pc.comp = c["comp"].get<std::string>();
        if (c.contains("arg")) {
          const json& a = c["arg"];
          if (a.is_boolean()) pc.arg = a.get<bool>();
          else if (a.is_number_integer()) pc.arg = a.get<int>();
          else if (a.is_number()) pc.arg = a.get<float>();
          else if (a.is_string()) pc.arg = a.get<std::string>();
        }
        calls.push_back(pc);
        std::string target = c.contains("target") && c["target"].is_string() ? c["target"].get<std::string>() : "";
        // The index is taken after the push, so it names the entry just added even when earlier
        // ones were dropped. An empty target later means the layout root.
        ctx_.calls.push_back({&calls, calls.size() - 1, target, where_ + "." + n});
      }
      return true;
    });
  }

  // Marks a name the visitor passes over as known, so that ReportUnknown does not complain about
  // it.
  void Skipped(const char* n) override { seen_.push_back(n); }

  // Must run after the visit, since it compares the JSON's keys with the names gathered in seen_.
  // Readers for list elements skip the check.
  void ReportUnknown() {
    if (element_ || !value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it) {
      bool known = false;
      for (const std::string& s : seen_)
        if (s == it.key()) known = true;
      if (!known) ctx_.Error("unknown field '" + it.key() + "' at " + where_);
    }
  }

 private:
  // Common path of the typed overloads. An absent field is not an error and keeps its current
  // value; only a present one of the wrong kind is reported.
  template <class F>
  void Read(const char* n, F&& assign) {
    const json* j = nullptr;
    // A visitor names a plain list element with a null or empty name, and the element's JSON is
    // then the value itself. Elements that are records come with field names and take the branch
    // below.
    if (element_ && (!n || !*n)) {
      j = &value_;
    } else if (value_.is_object()) {
      // Noted before the lookup, so a field with a bad value gives one error about its kind and
      // not a second one as unknown.
      seen_.emplace_back(n);
      auto it = value_.find(n);
      if (it != value_.end()) j = &*it;
    }
    if (!j) return;
    if (!assign(*j)) ctx_.Error("field '" + std::string(n) + "' at " + where_ + " has a value of the wrong kind: " + j->dump());
  }

  Context& ctx_;
  const json& value_;
  std::string where_;
  bool element_;
  std::vector<std::string> seen_;
};

// An integer is used directly. A name goes to the installed resolver, which replaces the two
// built-in names entirely; a negative result counts as unknown, is reported and falls back to
// layer 0.
int ResolveLayer(const json& j, Context& ctx, const std::string& where) {
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_string()) {
    std::string name = j.get<std::string>();
    int layer = -1;
    if (State().layers) {
      layer = State().layers(name);
    } else if (name == "Default") {
      layer = 0;
    } else if (name == "UI") {
      layer = 5;
    }
    if (layer >= 0) return layer;
    ctx.Error("unknown layer '" + name + "' at " + where);
  }
  return 0;
}

void ReadPlacement(const json& node, GameObject& go, Context& ctx, const std::string& where) {
  Transform& t = go.transform();
  // Returns true only if `out` holds usable values, so the shared buffer `f` never leaks an
  // earlier field into a setter. A missing key is silent and a malformed one is reported. Where
  // three values are wanted, two will do and the third becomes 0.
  auto vec = [&](const json& obj, const char* key, float* out, int n) {
    if (!obj.contains(key)) return false;
    if (ReadFloats(obj[key], out, n)) return true;
    if (n == 3 && ReadFloats(obj[key], out, 2)) {
      out[2] = 0;
      return true;
    }
    ctx.Error(std::string("bad '") + key + "' at " + where);
    return false;
  };
  float f[3];
  if (auto* rt = go.rectTransform()) {
    const json& r = node.contains("rect") ? node["rect"] : json::object();
    if (!r.is_object()) {
      ctx.Error("'rect' must be an object at " + where);
      return;
    }
    // Without a "rect" the object stretches. A "rect" that is present but empty changes nothing.
    if (!node.contains("rect")) rt->Stretch();
    if (vec(r, "anchorMin", f, 2)) rt->set_anchorMin({f[0], f[1]});
    if (vec(r, "anchorMax", f, 2)) rt->set_anchorMax({f[0], f[1]});
    if (vec(r, "pivot", f, 2)) rt->set_pivot({f[0], f[1]});
    if (vec(r, "size", f, 2)) rt->set_sizeDelta({f[0], f[1]});
    if (vec(r, "pos", f, 3)) rt->set_anchoredPosition3D({f[0], f[1], f[2]});
    if (vec(r, "rot", f, 3)) rt->set_localEulerAngles({f[0], f[1], f[2]});
    if (vec(r, "scale", f, 3)) rt->set_localScale({f[0], f[1], f[2]});
    static const char* known[] = {"anchorMin", "anchorMax", "pivot", "size", "pos", "rot", "scale"};
    for (auto it = r.begin(); it != r.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok |= it.key() == k;
      if (!ok) ctx.Error("unknown rect field '" + it.key() + "' at " + where);
    }
  } else if (node.contains("transform")) {
    const json& tr = node["transform"];
    if (vec(tr, "pos", f, 3)) t.set_localPosition({f[0], f[1], f[2]});
    if (vec(tr, "rot", f, 3)) t.set_localEulerAngles({f[0], f[1], f[2]});
    if (vec(tr, "scale", f, 3)) t.set_localScale({f[0], f[1], f[2]});
  }
}

void BuildNode(const json& node, GameObject& go, Context& ctx, const std::string& path, int depth);

GameObject* BuildChild(const json& node, GameObject& parent, Context& ctx, const std::string& parentPath, int depth) {
  if (!node.is_object()) {
    ctx.Error("a child of " + parentPath + " is not an object");
    return nullptr;
  }
  // A nested layout: copy its template in place, then apply this node's own overrides.
  if (node.contains("layout") && node["layout"].is_string()) {
    // This branch returns without reaching BuildNode, so of the node's other keys only name,
    // active, rect and transform have an effect on a nested layout.
    std::string sub = node["layout"].get<std::string>();
    if (depth > 16 || sub == ctx.layout) {
      ctx.Error("layout '" + sub + "' nests itself at " + parentPath);
      return nullptr;
    }
    // Loading goes through the cache, so a layout nested in several places is parsed once and
    // copied for each use. It runs a separate Build with its own Context, and its internal
    // references are resolved before the copy is made.
    GameObject* tpl = Layout::Load(sub);
    if (!tpl) {
      ctx.Error("nested layout '" + sub + "' is missing at " + parentPath);
      return nullptr;
    }
    GameObject& copy = engine::Instantiate(*tpl, &parent.transform());
    // Replaces the "(Clone)" name that Instantiate gives, so paths in the outer layout can address
    // the copy by the name in the text or the template's own.
    copy.set_name(node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : tpl->name());
    if (node.contains("active") && node["active"].is_boolean()) copy.SetActive(node["active"].get<bool>());
    // ReadPlacement stretches a UI object that has no "rect", so calling it unconditionally would
    // wipe out the placement copied from the template.
    if (node.contains("rect") || node.contains("transform")) {
      ReadPlacement(node, copy, ctx, parentPath + "/" + copy.name());
    }
    return &copy;
  }
  // The kind of transform is fixed at creation: a node with a "transform" key gets a plain
  // Transform, any other a RectTransform.
  bool ui = !node.contains("transform");
  std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "GameObject";
  GameObject& go = GameObject::Create(name, &parent.transform(), ui);
  BuildNode(node, go, ctx, parentPath + "/" + name, depth);
  return &go;
}

// Fills an object that already exists, which lets the root and the children share this code. Child
// nodes recurse through BuildChild with depth + 1.
void BuildNode(const json& node, GameObject& go, Context& ctx, const std::string& path, int depth) {
  static const char* known[] = {"name", "active", "layer", "tag", "rect", "transform", "components", "children", "layout"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok |= it.key() == k;
    if (!ok) ctx.Error("unknown key '" + it.key() + "' at " + path);
  }
  if (node.contains("layer")) go.set_layer(ResolveLayer(node["layer"], ctx, path));
  if (node.contains("tag") && node["tag"].is_string()) go.set_tag(node["tag"].get<std::string>());
  ReadPlacement(node, go, ctx, path);
  if (node.contains("components")) {
    const json& comps = node["components"];
    if (!comps.is_array()) ctx.Error("'components' must be a list at " + path);
    // The conditional yields a temporary copy of the array that lives only as long as the loop, so
    // nothing may keep a reference to `c` past it. A value that is not a list becomes an empty one
    // after the error above.
    for (const json& c : comps.is_array() ? comps : json::array()) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        ctx.Error("a component without a type at " + path);
        continue;
      }
      std::string type = c["type"].get<std::string>();
      const ComponentTypeInfo* info = ComponentRegistry::Find(type);
      if (!info || !info->create) {
        ctx.Error("unknown component type '" + type + "' at " + path);
        continue;
      }
      Component* comp = nullptr;
      // The object already has its transform, so a transform entry sets fields on that one instead
      // of attaching another.
      if (info->isTransform) {
        comp = &go.transform();
      } else {
        // Attached with the lifecycle turned off: this is a template, and hooks are meant to run
        // on its copies.
        comp = &go.AttachComponent(info->create(), *info, false);
      }
      if (c.contains("enabled") && c["enabled"].is_boolean()) comp->set_enabled(c["enabled"].get<bool>());
      for (auto it = c.begin(); it != c.end(); ++it)
        if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
          ctx.Error("unknown component key '" + it.key() + "' of " + type + " at " + path);
      if (c.contains("fields")) {
        if (!c["fields"].is_object()) {
          ctx.Error("'fields' of " + type + " must be an object at " + path);
          continue;
        }
        FieldReader reader(ctx, c["fields"], path + ":" + type);
        if (info->visit) info->visit(*comp, reader);
        reader.ReportUnknown();
      }
    }
  }
  if (node.contains("children")) {
    const json& kids = node["children"];
    if (!kids.is_array()) ctx.Error("'children' must be a list at " + path);
    for (const json& k : kids.is_array() ? kids : json::array()) BuildChild(k, go, ctx, path, depth + 1);
  }
  if (node.contains("active") && node["active"].is_boolean()) go.SetActive(node["active"].get<bool>());
}

// Paths start below the root and do not include its name; "" and "." mean the root itself. Errors
// are reported here, so a null result needs no further message from the caller.
Object* ResolvePath(GameObject& root, const std::string& path, const std::string& comp, Context& ctx,
                    const std::string& where) {
  GameObject* target = (path.empty() || path == ".") ? &root : root.Find(path);
  if (!target) {
    ctx.Error("reference to missing object '" + path + "' at " + where);
    return nullptr;
  }
  if (comp.empty() || comp == "GameObject") return target;
  Component* c = target->GetComponent(comp);
  if (!c) ctx.Error("reference to missing component " + comp + " on '" + path + "' at " + where);
  return c;
}

GameObject* Build(std::string_view text, const std::string& name, std::vector<std::string>& errors) {
  // Parsing with exceptions off gives a discarded value for malformed text, which is tested once
  // the Context exists to report it.
  json doc = json::parse(text, nullptr, false);
  Context ctx{name, &errors, {}, {}};
  if (doc.is_discarded() || !doc.is_object()) {
    ctx.Error("not a valid layout (JSON object expected)");
    return nullptr;
  }
  bool ui = !doc.contains("transform");
  std::string rootName = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : name;
  auto owned = GameObject::CreateDetached(rootName, ui);
  GameObject* root = owned.get();
  // The runtime's store takes ownership before the tree is filled, hence the raw pointer saved
  // above. From here on the root is returned even when errors were collected.
  root->AttachAsChildOfNothing(std::move(owned));
  BuildNode(doc, *root, ctx, rootName, 0);
  for (auto& r : ctx.refs) {
    Object* o = ResolvePath(*root, r.path, r.comp, ctx, r.where);
    if (!o) continue;
    // A reference to an object where a component is wanted takes the first fitting component.
    if (!r.type->accepts(o)) {
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        Object* fit = nullptr;
        for (auto& c : g->components())
          if (r.type->accepts(c.get())) {
            fit = c.get();
            break;
          }
        o = fit;
      } else {
        o = nullptr;
      }
    }
    if (!o) {
      ctx.Error("reference '" + r.path + "' at " + r.where + " is not of the field's type");
      continue;
    }
    r.handle->SetId(o->Id());
  }
  // The lists are complete by now, so a reference to an entry stays valid. A binding that cannot
  // be resolved keeps its place in the list, with its target not set here.
  for (auto& c : ctx.calls) {
    PersistentCall& pc = (*c.calls)[c.index];
    GameObject* target = (c.path.empty() || c.path == ".") ? root : root->Find(c.path);
    if (!target) {
      ctx.Error("method binding to missing object '" + c.path + "' at " + c.where);
      continue;
    }
    if (pc.comp.empty() || pc.comp == "GameObject") {
      if (pc.method != "SetActive") ctx.Error("unknown GameObject method '" + pc.method + "' at " + c.where);
      pc.target = HandleBase(target);
      continue;
    }
    const ComponentTypeInfo* info = ComponentRegistry::Find(pc.comp);
    if (!info) {
      ctx.Error("method binding to unknown component type '" + pc.comp + "' at " + c.where);
      continue;
    }
    // An unknown method is reported but does not stop the binding, so a missing component can be
    // reported in the same pass.
    if (!info->FindMethod(pc.method)) ctx.Error("unknown method " + pc.comp + "." + pc.method + " at " + c.where);
    Component* comp = target->GetComponent(pc.comp);
    if (!comp) {
      ctx.Error("method binding to missing component " + pc.comp + " on '" + c.path + "' at " + c.where);
      continue;
    }
    pc.target = HandleBase(comp);
  }
  return root;
}
}  // namespace

GameObject* Layout::LoadFromText(std::string_view text, const std::string& name) {
  // This reference stays valid while nested layouts add their own lists, because inserting into a
  // std::map does not move existing elements.
  auto& errs = State().errors[name];
  errs.clear();
  // The result is not cached here; each call builds a new template, and only Load remembers one.
  return Build(text, name, errs);
}

GameObject* Layout::Load(const std::string& path) {
  LayoutState& s = State();
  auto it = s.cache.find(path);
  if (it != s.cache.end()) {
    // A dead handle means the template was destroyed since; the entry is dropped and the layout is
    // built again from its text.
    if (GameObject* g = it->second.Get()) return g;
    s.cache.erase(it);
  }
  std::string text;
  // An installed source replaces the asset layer completely; there is no fallback when it returns
  // false.
  bool ok = s.source ? s.source(path, text) : ReadThroughAssets(path, text);
  if (!ok) {
    Debug::LogError("Layout '" + path + "' not found");
    s.errors[path] = {"Layout '" + path + "' not found"};
    return nullptr;
  }
  GameObject* root = LoadFromText(text, path);
  // A template with field errors is still cached, whereas a failed load is not and will be tried
  // again on the next call.
  if (root) s.cache[path] = Handle<GameObject>(root);
  return root;
}

GameObject* Layout::Instantiate(const std::string& path, Transform* parent) {
  GameObject* tpl = Load(path);
  return tpl ? &engine::Instantiate(*tpl, parent) : nullptr;
}

// Asking about an unknown path inserts an empty list, so the result is a valid reference. It lasts
// until ClearCache, and its contents change when the same name is loaded again.
const std::vector<std::string>& Layout::ErrorsOf(const std::string& path) { return State().errors[path]; }

// Destroys the cached templates at once, not at the end of the frame. Templates made directly
// through LoadFromText are not in the cache and stay.
void Layout::ClearCache() {
  LayoutState& s = State();
  for (auto& [p, h] : s.cache)
    if (GameObject* g = h.Get()) DestroyImmediate(g);
  s.cache.clear();
  s.errors.clear();
}

// Layouts already cached keep their old content; a new source shows only for those loaded
// afterwards, or after ClearCache.
void Layout::SetTextSource(TextSource source) { State().source = std::move(source); }
// Layers are resolved while a template is built, so this too leaves cached templates as they are.
void Layout::SetLayerResolver(LayerResolver resolver) { State().layers = std::move(resolver); }

}  // namespace engine
