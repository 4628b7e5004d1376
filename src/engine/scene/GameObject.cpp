/*
 * Implements the tree of game objects: ownership, activity, look-up, messages, copying and
 * destruction. Each placed object is owned by exactly one list, that of its parent, of a scene's
 * roots or of the runtime's templates, and moves between them through DetachFromOwner and
 * AttachTo. Activity changes come in two steps: flags are updated through the whole subtree first,
 * then ActivateTree or DeactivateTree runs the hooks. Templates keep their flags but run no
 * activation hooks, and Instantiate relies on this to build a copy quietly before placing it.
 * Hooks can change the tree under a running loop, so most walks hold handles and check them again
 * after each call.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Runs no lifecycle hooks; DestroyNow sends those beforehand. The explicit loops fix the order,
// which the vector's own destructor would leave unspecified. The transform goes last because
// CreateDetached attached it first.
GameObject::~GameObject() {
  // Children first, then components in reverse order, the transform last.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

// Builds an object that no list owns yet. It starts as a template so that nothing attached to it
// runs hooks until a caller places it and clears the flag.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool ui) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject& go = *owned;
  go.isTemplate_ = true;
  std::unique_ptr<Transform> t;
  if (ui) {
    t = std::make_unique<RectTransform>();
  } else {
    t = std::make_unique<Transform>();
  }
  // The raw pointer is taken before ownership moves into components_ below.
  go.transform_ = t.get();
  ComponentTypeInfo& info = ui ? MutableTypeInfoOf<RectTransform>() : MutableTypeInfoOf<Transform>();
  info.isTransform = true;
  // Attached before anything else, so the transform is components_[0]; CloneTree counts on that
  // position.
  go.AttachComponent(std::move(t), info, false);
  return owned;
}

// Creates an object and places it at once, under parent or as a root of the active scene. The
// returned reference stays owned by that list.
GameObject& GameObject::Create(std::string name, Transform* parent, bool ui) {
  auto owned = CreateDetached(std::move(name), ui);
  GameObject& go = *owned;
  if (parent) {
    GameObject& p = parent->gameObject();
    // A child of a template becomes a template too, so building up a template runs no hooks.
    go.isTemplate_ = p.isTemplate_;
    go.AttachTo(&p, std::move(owned), nullptr);
    // go is still valid after the move: only the owning pointer changed hands, not the object.
    go.UpdateActiveInHierarchy(p.activeInHierarchy_);
  } else {
    go.isTemplate_ = false;
    go.AttachTo(nullptr, std::move(owned), &SceneManager::GetActiveScene());
    go.UpdateActiveInHierarchy(true);
  }
  return go;
}

// The cast is unchecked and relies on IsRect() being true only for RectTransform.
RectTransform* GameObject::rectTransform() const {
  return transform_ && transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

// Only the root of a tree stores its scene, so the walk goes to the top. The result is null for
// trees that are detached or kept in the template list.
Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

bool GameObject::IsDestroyed(const Component& c) { return c.destroyed_; }

// Takes ownership and fills in the owner and type before any hook runs, so Awake can already use
// its object and find the component on it. With runLifecycle false, or on a template or inactive
// object, the hooks are left for a later ActivateTree.
Component& GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentTypeInfo& type, bool runLifecycle) {
  Component& ref = *c;
  ref.go_ = this;
  ref.type_ = &type;
  components_.push_back(std::move(c));
  if (runLifecycle && !isTemplate_ && activeInHierarchy_) {
    ComponentLifecycle::CallAwake(ref);
    // Both flags are read after Awake, which may have disabled the component or marked it
    // destroyed.
    if (ref.enabled_ && !ref.destroyed_) ComponentLifecycle::CallOnEnable(ref);
  }
  return ref;
}

// Returns null for an unknown type name or a type without a factory, with an error logged, and
// also when the factory itself yields nothing, without one.
Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentTypeInfo* info = ComponentRegistry::Find(typeName);
  if (!info || !info->create) {
    Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "' on '" + Path() + "'");
    return nullptr;
  }
  auto c = info->create();
  if (!c) return nullptr;
  return &AttachComponent(std::move(c), *info);
}

// Matches derived types as well through IsA and returns the first match in attachment order.
// Components marked destroyed but not yet removed are passed over.
Component* GameObject::GetComponent(std::string_view typeName) const {
  const ComponentTypeInfo* info = ComponentRegistry::Find(typeName);
  if (!info) return nullptr;
  for (auto& c : components_)
    if (!c->destroyed_ && c->type_ && c->type_->IsA(*info)) return c.get();
  return nullptr;
}

// Erasing the entry deletes the component without running hooks, so c is dangling afterwards.
// Callers run OnDisable and OnDestroy first, as DestroyImmediate does.
void GameObject::RemoveComponentNow(Component& c) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != components_.end()) components_.erase(it);
}

void GameObject::MarkTemplate(bool on) {
  isTemplate_ = on;
  for (auto& ch : children_) ch->MarkTemplate(on);
}

// ---- activity

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Only sets flags and runs no hooks. With the parent active and activeSelf_ false, this object
  // and everything below become inactive, whatever the activeSelf_ of the children says.
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& ch : children_) ch->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Runs Awake and OnEnable on this object's components, then does the same for active children. The
// flags must already be up to date. The handle shows whether a hook has deleted this object, after
// which no member may be touched.
void GameObject::ActivateTree() {
  if (isTemplate_ || destroying_ || !activeInHierarchy_) return;
  Handle<GameObject> self(this);
  // Indexed rather than iterated, since a hook may add components and reallocate the vector.
  // Components added meanwhile are reached by the same loop.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    ComponentLifecycle::CallAwake(*c);
    if (!self || !activeInHierarchy_) return;  // Awake may deactivate or destroy its own object
    // Awake may have removed the component or shifted the list, so its slot is checked before c is
    // used again.
    if (i < components_.size() && components_[i].get() == c && c->enabled_) ComponentLifecycle::CallOnEnable(*c);
    if (!self || !activeInHierarchy_) return;
  }
  // The children are recorded as handles because their hooks may destroy or reparent siblings.
  // Each one is checked again for being alive, still a child and still active.
  std::vector<Handle<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* ch = k.Get(); ch && ch->parent_ == this && ch->activeInHierarchy_) ch->ActivateTree();
}

// Runs OnDisable here first and then below, after the flags have been cleared, so hooks already
// see the object as inactive. Children that were inactive before are visited too, because the test
// only looks at the current flag.
void GameObject::DeactivateTree() {
  for (size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::CallOnDisable(*components_[i]);
  std::vector<Handle<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* ch = k.Get(); ch && !ch->activeInHierarchy_) ch->DeactivateTree();
}

// Changes the object's own switch and runs hooks only if the effective state changes. Under an
// inactive parent, SetActive(true) just records the wish, which takes effect once the parent is
// activated.
void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Read before the update, so that the comparison below can tell whether the effective state
  // changed.
  bool was = activeInHierarchy_;
  UpdateActiveInHierarchy(parentActive);
  if (isTemplate_ || was == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    ActivateTree();
  } else {
    DeactivateTree();
  }
}

// ---- hierarchy

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  // The owning list follows from the links: the parent's children, else the scene's roots, else
  // the template list.
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  } else {
    list = &Runtime::Get().templates();
  }
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
  // Found in no list, as with a fresh result of CreateDetached. The links stay as they are and the
  // caller gets null.
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  // From here until AttachTo the returned pointer is the sole owner; dropping it deletes the
  // object.
  parent_ = nullptr;
  scene_ = nullptr;
  Transform::PlacementChanged();
  return self;
}

// Hands self, which must own this object, to the parent, else to the scene, else to the template
// list, at the end of that list. parent_ and scene_ are never both set. Activity and template
// flags are left alone, so callers update them afterwards.
void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, Scene* scene) {
  Transform::PlacementChanged();
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else if (scene) {
    parent_ = nullptr;
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = nullptr;
    Runtime::Get().templates().push_back(std::move(self));
  }
}

// Moves the subtree under a new parent, or to the root level for null, and runs hooks if its
// effective activity changes. With keepWorld the world placement is restored after the move.
void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  // Already in place. An object with neither parent nor scene does not count as placed, so a null
  // parent still goes through the move.
  if (parent == parent_ && (parent || scene_)) return;
  // Walks up from the new parent; meeting this object there would create a cycle in which the tree
  // owns itself.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Debug::LogError("SetParent: '" + Path() + "' cannot become a child of its own descendant");
      return;
    }
  }
  // World values depend on the current ancestors, so they must be read before detaching. The same
  // holds for scene(), which climbs the parent links.
  Vector3 pos = transform_->position();
  Quaternion rot = transform_->rotation();
  Vector3 scale = transform_->lossyScale();
  Scene* targetScene = scene();
  // A root outside any scene goes to the active scene, except for a template, which returns to the
  // template list.
  if (!targetScene && !isTemplate_) targetScene = &SceneManager::GetActiveScene();
  auto self = DetachFromOwner();
  if (!self) return;
  AttachTo(parent, std::move(self), parent ? nullptr : targetScene);
  if (keepWorld) {
    transform_->set_position(pos);
    transform_->set_rotation(rot);
    // Divides the old world scale by the parent's: a world scale of 2 under a parent scale of 4
    // gives a local scale of 0.5. An axis where the parent's scale is 0 gets 0 instead of a
    // division by zero.
    Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
    transform_->set_localScale({ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                                ps.z != 0 ? scale.z / ps.z : 0});
  }
  // Must come before the activity step, which runs no hooks on templates. Without a parent the
  // flag stays unchanged.
  if (parent && parent->isTemplate_ != isTemplate_) MarkTemplate(parent->isTemplate_);
  bool was = activeInHierarchy_;
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  if (isTemplate_ || was == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    ActivateTree();
  } else {
    DeactivateTree();
  }
}

// The scene's root list for a root object, with const removed so that siblings can be reordered.
// Null for objects with a parent, whose list the callers take directly, and for roots outside any
// scene.
static std::vector<std::unique_ptr<GameObject>>* OwnerList(const GameObject& g, Scene* scene) {
  if (g.parent()) return nullptr;
  return scene ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&scene->roots()) : nullptr;
}

// Position in the owning list. Also 0 when there is no such list, so 0 does not prove that the
// object is first among siblings.
int GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : OwnerList(*this, scene_);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : OwnerList(*this, scene_);
  if (!list || list->empty()) return;
  int cur = GetSiblingIndex();
  int last = static_cast<int>(list->size()) - 1;
  // Out-of-range values are clamped, so -1 means first and a huge index means last.
  index = std::clamp(index, 0, last);
  if (index == cur) return;
  // The index is the final position, counted after removal. Moving A from 0 to 2 in A, B, C, D
  // leaves B, C, D after the erase and B, C, A, D after the insert.
  auto self = std::move((*list)[cur]);
  list->erase(list->begin() + cur);
  list->insert(list->begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  const auto* list = parent_ ? &parent_->children_ : OwnerList(*this, scene_);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Follows a slash-separated path of child names, one level per segment, including inactive
// objects. The first child with a matching name is taken with no backtracking, so with two
// children "a", "a/b" is searched only under the first. A trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == seg) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // cur is still this object only when the path was empty, which counts as not found.
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Searches all descendants depth first, so a match deep under the first child wins over a later
// direct child. Inactive objects are included and the object itself is not tested.
GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    if (GameObject* g = ch->FindDeep(name)) return g;
  }
  return nullptr;
}

// Unlike FindDeep, tests the starting object too and skips an inactive object with its whole
// subtree.
static GameObject* FindActiveDeep(GameObject& g, std::string_view name) {
  if (!g.activeInHierarchy()) return nullptr;
  if (g.name() == name) return &g;
  for (auto& ch : g.children())
    if (GameObject* r = FindActiveDeep(*ch, name)) return r;
  return nullptr;
}

static GameObject* FindActiveTagged(GameObject& g, std::string_view tag) {
  if (!g.activeInHierarchy()) return nullptr;
  if (g.CompareTag(tag)) return &g;
  for (auto& ch : g.children())
    if (GameObject* r = FindActiveTagged(*ch, tag)) return r;
  return nullptr;
}

// Returns the first active match, going by the order of loaded scenes, then of roots, then depth
// first.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (Scene* s : SceneManager::LoadedScenes())
    for (auto& root : s->roots())
      if (GameObject* g = FindActiveTagged(*root, tag)) return g;
  return nullptr;
}

// A name without a slash is looked for at every depth among active objects. With a slash the first
// segment must name an active root and the rest is resolved by Find: "A/B/C" looks for "B/C" under
// a root "A".
GameObject* GameObject::FindGlobal(std::string_view name) {
  size_t slash = name.find('/');
  for (Scene* s : SceneManager::LoadedScenes()) {
    for (auto& root : s->roots()) {
      if (slash != std::string_view::npos) {
        if (!root->activeInHierarchy() || root->name() != name.substr(0, slash)) continue;
        GameObject* g = root->Find(name.substr(slash + 1));
        // Find also accepts inactive objects, so the result is checked here. If it fails, later
        // roots of the same name are still tried.
        if (g && g->activeInHierarchy()) return g;
      } else if (GameObject* g = FindActiveDeep(*root, name)) {
        return g;
      }
    }
  }
  return nullptr;
}

// Names from the root down, joined by slashes, as in "Root/Panel/Button".
std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

// ---- messages

void GameObject::SendMessage(const std::string& method, const EventData& arg, bool requireReceiver) const {
  // Becomes true once any component handles the method. On an inactive object or a template
  // nothing is called, so requireReceiver logs the error there as well.
  bool any = false;
  if (activeInHierarchy_ && !isTemplate_) {
    // A snapshot of handles, since a called method may add or remove components.
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps)
      if (Component* c = h.Get(); c && !c->destroyed_) any |= InvokeMethod(*c, method, arg);
  }
  if (!any && requireReceiver) Debug::LogError("SendMessage " + method + " has no receiver on '" + Path() + "'");
}

// Calls this object's components first, then each child, which applies the same activity test to
// itself. No error is logged if nobody handles the method.
void GameObject::BroadcastMessage(const std::string& method, const EventData& arg, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  std::vector<Handle<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get(); c && !c->destroyed_) InvokeMethod(*c, method, arg);
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.Get()) g->BroadcastMessage(method, arg, includeInactive);
}

// ---- instantiate, destroy

namespace {
using RemapTable = std::unordered_map<uint64_t, ObjectId>;
// Packs slot and generation into one number, so a reused slot gets a different key. Slot 2 with
// generation 5 gives (2 << 32) | 5 = 8589934597.
uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.slot) << 32) | id.gen; }

// Redirects handles from originals to their copies. The null base visitor walks nested records and
// lists, so references inside them are reached too.
class RemapVisitor final : public NullFieldVisitor {
 public:
  explicit RemapVisitor(const RemapTable& t) : t_(t) {}
  void Ref(const char*, HandleBase& h, const RefType&) override { Map(h); }
  void Calls(const char*, std::vector<PersistentCall>& calls) override {
    for (auto& c : calls) Map(c.target);
  }

 private:
  void Map(HandleBase& h) {
    // Only objects within the copied tree are in the table. A reference to something outside finds
    // no entry and keeps its target.
    auto it = t_.find(Key(h.Id()));
    if (it != t_.end()) h.SetId(it->second);
  }
  const RemapTable& t_;
};

std::unique_ptr<GameObject> CloneTree(const GameObject& src, RemapTable& remap, std::vector<Component*>& made);
}  // namespace

// Built by Instantiate; a friend-free path through public engine calls.
namespace {
// Copies one object with its components and children, recording in remap which new id replaces
// each old one and in made each new component. References still point at the originals when it
// returns; Instantiate redirects them afterwards.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, RemapTable& remap, std::vector<Component*>& made) {
  // The copy stays detached (as a template) so no hook runs until the whole tree is in place.
  std::unique_ptr<GameObject> owned = GameObject::CreateDetached(src.name(), src.rectTransform() != nullptr);
  GameObject& dst = *owned;
  dst.set_tag(src.tag());
  dst.set_layer(src.layer());
  // The copy is still a template, so this sets the flags without running hooks.
  dst.SetActive(src.activeSelf());
  dst.transform().CopyTransformFrom(src.transform());
  remap[Key(src.Id())] = dst.Id();
  remap[Key(src.transform().Id())] = dst.transform().Id();
  // Starts at 1 because CreateDetached has already made the transform at index 0, and its values
  // are copied separately above.
  for (size_t i = 1; i < src.components().size(); ++i) {
    const Component& c = *src.components()[i];
    if (GameObject::IsDestroyed(c)) continue;
    const ComponentTypeInfo* info = c.typeInfo();
    if (!info || !info->create) {
      Debug::LogError("Instantiate: component of type '" + std::string(info ? info->DisplayName() : "?") +
                      "' on '" + src.Path() + "' cannot be copied");
      continue;
    }
    auto copy = info->create();
    // Fields are copied before the component is attached.
    info->copy(*copy, c);
    Component& added = dst.AttachComponent(std::move(copy), *info, false);
    remap[Key(c.Id())] = added.Id();
    made.push_back(&added);
  }
  for (auto& ch : src.children()) {
    auto childCopy = CloneTree(*ch, remap, made);
    GameObject* raw = childCopy.get();
    // Reparent the detached child copy under dst without running hooks (dst is a template).
    raw->AttachAsChildOf(dst, std::move(childCopy));
  }
  return owned;
}
}  // namespace

// Takes over the parent's template flag and activity without running hooks, even when the result
// is active.
void GameObject::AttachAsChildOf(GameObject& parent, std::unique_ptr<GameObject> self) {
  AttachTo(&parent, std::move(self), nullptr);
  isTemplate_ = parent.isTemplate_;
  UpdateActiveInHierarchy(parent.activeInHierarchy_);
}

// Puts a finished copy in its final place. The template flag from CloneTree is cleared, or kept
// under a template parent, before the activity update, and hooks come last so that they see the
// whole tree in place.
void GameObject::PlaceCloneImpl(std::unique_ptr<GameObject> self, GameObject* parent) {
  Scene* scene = parent ? nullptr : &SceneManager::GetActiveScene();
  AttachTo(parent, std::move(self), scene);
  MarkTemplate(parent ? parent->isTemplate_ : false);
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  if (!isTemplate_ && activeInHierarchy_) ActivateTree();
}

// Copies a tree in two passes, first the objects and fields, then the references, and only then
// places it and lets hooks run. Without a parent the copy becomes a root of the active scene.
GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  RemapTable remap;
  std::vector<Component*> made;
  auto clone = CloneTree(original, remap, made);
  GameObject& g = *clone;
  g.set_name(original.name() + "(Clone)");
  // Has to wait until the whole tree is copied, because a component may refer to an object that
  // comes later in it.
  RemapVisitor rv(remap);
  for (Component* c : made)
    if (c->typeInfo() && c->typeInfo()->visit) c->typeInfo()->visit(*c, rv);
  Vector3 worldPos = original.transform().position();
  Quaternion worldRot = original.transform().rotation();
  // Runs Awake and OnEnable if the copy ends up active, before the world pose is applied below.
  GameObject::PlaceClone(std::move(clone), parent ? &parent->gameObject() : nullptr);
  if (worldPositionStays && parent) {
    g.transform().set_position(worldPos);
    g.transform().set_rotation(worldRot);
  }
  return g;
}

namespace {
// Calls OnDestroy on an object's components before those of its children. Nothing is deleted here;
// DestroyNow does that once the hooks are done.
void DestroyTreeHooks(GameObject& g) {
  Handle<GameObject> self(&g);
  for (size_t i = 0; i < g.components().size(); ++i) ComponentLifecycle::CallOnDestroy(*g.components()[i]);
  if (!self) return;
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : g.children()) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* ch = k.Get()) DestroyTreeHooks(*ch);
}
}  // namespace

// Disables the tree, runs its OnDestroy hooks and then deletes it. destroying_ is set first, so a
// hook that destroys the same object again returns at once.
void GameObject::DestroyNow() {
  if (destroying_) return;
  destroying_ = true;
  Handle<GameObject> self(this);
  if (activeInHierarchy_ && !isTemplate_) {
    activeSelf_ = false;
    UpdateActiveInHierarchy(false);
    DeactivateTree();
  }
  // A hook may have destroyed an ancestor, and this object with it, so the handle is checked
  // before members are used again.
  if (!self) return;
  DestroyTreeHooks(*this);
  if (!self) return;
  auto owned = DetachFromOwner();
  // Deletes this object and its subtree, so no member may be used after this line.
  owned.reset();
}

// Only queues the request with the runtime. A negative delay counts as 0, and null is ignored.
void Destroy(Object* obj, float delay) {
  if (!obj) return;
  Runtime::Get().QueueDestroy(*obj, delay < 0 ? 0 : delay);
}

// Destroys before returning, unlike Destroy. A game object takes its whole tree along, while a
// component is disabled, told and removed alone. Other kinds of object are left untouched.
void DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    g->DestroyNow();
    return;
  }
  if (auto* c = dynamic_cast<Component*>(obj)) {
    // Each object keeps a raw transform_ pointer to its transform, which would dangle if the
    // component were removed by itself.
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the Transform of '" + c->gameObject().Path() +
                      "' is not allowed; destroy the object instead");
      return;
    }
    // Either hook may already delete the component, so the handle is tested before each further
    // use of c.
    Handle<Component> h(c);
    ComponentLifecycle::CallOnDisable(*c);
    if (h) ComponentLifecycle::CallOnDestroy(*c);
    if (h) c->gameObject().RemoveComponentNow(*c);
  }
}

void DontDestroyOnLoad(GameObject& root) {
  if (root.parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + root.Path() + "'");
    return;
  }
  Scene& target = SceneManager::DontDestroyOnLoadScene();
  // Already there; moving it again would only change its place among the roots.
  if (root.scene() == &target) return;
  root.MoveToScene(target);
}

// Moves a root to the end of the target's root list; a child is silently left where it is.
// Activity does not depend on the scene, so no flags change and no hooks run.
void GameObject::MoveToScene(Scene& target) {
  if (parent_) return;
  auto self = DetachFromOwner();
  if (!self) return;
  AttachTo(nullptr, std::move(self), &target);
}

}  // namespace engine
