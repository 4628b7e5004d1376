#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

int Renderer::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }
int SortingGroup::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }

std::shared_ptr<Material> Renderer::material() {
  if (!ownsMaterial_ || !sharedMaterial) {
    if (sharedMaterial) {
      sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    } else {
      sharedMaterial = std::make_shared<Material>(*Shader::Find("Standard"));
    }
    ownsMaterial_ = true;
  }
  return sharedMaterial;
}

void Renderer::set_material(std::shared_ptr<Material> m) {
  sharedMaterial = std::move(m);
  ownsMaterial_ = sharedMaterial != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
  std::vector<std::shared_ptr<Material>> out;
  if (!sharedMaterial && moreMaterials_.empty()) return out;
  out.push_back(sharedMaterial);
  out.insert(out.end(), moreMaterials_.begin(), moreMaterials_.end());
  return out;
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterial = materials.empty() ? nullptr : materials.front();
  ownsMaterial_ = false;
  moreMaterials_.assign(materials.size() > 1 ? materials.begin() + 1 : materials.end(), materials.end());
}

const Material* Renderer::MaterialOf(size_t index) const {
  if (index == 0) return sharedMaterial.get();
  return index - 1 < moreMaterials_.size() ? moreMaterials_[index - 1].get() : nullptr;
}

Color Renderer::DrawColor(size_t materialIndex) const {
  if (materialIndex == 0 || block_.HasColor("_Color")) return DrawColor();
  const Material* m = MaterialOf(materialIndex);
  if (!m) return DrawColor();
  return m->HasProperty("_Color") ? m->GetColor("_Color") : Color::white();
}

Color Renderer::DrawColor() const {
  if (block_.HasColor("_Color")) return block_.GetColor("_Color");
  if (sharedMaterial && sharedMaterial->HasProperty("_Color")) return sharedMaterial->GetColor("_Color");
  return Color::white();
}

const std::shared_ptr<Texture2D>& Renderer::HeldPicture(const Sprite& sprite) const {
  const SpriteInfo* info = sprite.info();
  const std::string& picture = info ? info->texture : std::string();
  return pictures_[picture].For(picture);
}

Bounds Renderer::bounds() const { return TransformBounds(LocalBounds()); }

namespace {
// The world box around a mesh renderer's placed sub-meshes; a point at the renderer when none is placed.
template <class R>
Bounds MeshPlacedBounds(const R& r) {
  // One buffer for every call: the culling pass asks the bounds of hundreds of renderers a frame.
  thread_local std::vector<MeshQuad> quads;
  quads.clear();
  r.PlaceQuads(quads);
  if (quads.empty()) return Bounds(r.transform().position(), {});
  Bounds out(quads.front().corners[0], {});
  for (const MeshQuad& q : quads)
    for (const Vector3& c : q.corners) out.Encapsulate(c);
  return out;
}

// The view of the pictures on a bone. The sub-meshes of one renderer mostly share their view root (a
// figure's model), whose yaw is a product of rotations up the tree: found once per root in a placing.
class MeshViewMemo {
 public:
  MeshView For(const Transform& bone) {
    const Transform& root = MeshViewRoot(bone);
    if (&root != root_) {
      root_ = &root;
      view_ = MeshViewForYaw(MeshYaw(root));
    }
    return view_;
  }

 private:
  const Transform* root_ = nullptr;
  MeshView view_ = MeshView::Front;
};

// The bone of a cached entry, looked up again when the name changed or the bone went.
template <class Lookup>
Transform* MeshBoneOf(std::pair<std::string, Handle<Transform>>& entry, const std::string& name, Lookup lookup) {
  Transform* bone = entry.first == name ? entry.second.Get() : nullptr;
  if (!bone) {
    entry.first = name;
    bone = lookup(name);
    entry.second = bone;
  }
  return bone;
}

Transform* MeshFindBoneByName(Transform& root, const std::string& name) {
  if (root.gameObject().name() == name) return &root;
  GameObject* found = root.gameObject().FindDeep(name);
  return found ? &found->transform() : nullptr;
}
}  // namespace

void MeshRenderer::PlaceQuads(std::vector<MeshQuad>& out) const {
  bones_.resize(mesh.subMeshes.size());
  MeshViewMemo views;
  for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
    const SubMesh& sub = mesh.subMeshes[i];
    Transform* bone = MeshBoneOf(bones_[i], sub.bone, [this](const std::string& path) -> Transform* {
      return path.empty() ? &transform() : transform().Find(path);
    });
    if (bone) {
      out.push_back(PlaceSubMesh(sub, *bone, views.For(*bone)));
      out.back().materialIndex = mesh.MaterialIndexOf(i);
    }
  }
}

Bounds MeshRenderer::bounds() const { return mesh.empty() ? Renderer::bounds() : MeshPlacedBounds(*this); }

void SkinnedMeshRenderer::PlaceQuads(std::vector<MeshQuad>& out) const {
  bones_.resize(sharedMesh.subMeshes.size());
  Transform& root = rootBone ? *rootBone.Get() : const_cast<Transform&>(transform());
  MeshViewMemo views;
  for (size_t i = 0; i < sharedMesh.subMeshes.size(); ++i) {
    const SubMesh& sub = sharedMesh.subMeshes[i];
    Transform* bone = nullptr;
    if (sub.boneIndex >= 0) {
      // Bound by place, as a combined mesh is: the entry of the bone list, whatever its name.
      if (static_cast<size_t>(sub.boneIndex) < bones.size()) bone = bones[static_cast<size_t>(sub.boneIndex)].Get();
    } else {
      bone = MeshBoneOf(bones_[i], sub.bone, [&](const std::string& name) -> Transform* {
        if (name.empty()) return &root;
        for (const Handle<Transform>& b : bones)
          if (Transform* t = b.Get(); t && t->gameObject().name() == name) return t;
        return MeshFindBoneByName(root, name);
      });
    }
    if (bone) {
      out.push_back(PlaceSubMesh(sub, *bone, views.For(*bone)));
      out.back().materialIndex = sharedMesh.MaterialIndexOf(i);
    }
  }
}

Bounds SkinnedMeshRenderer::bounds() const { return sharedMesh.empty() ? Renderer::bounds() : MeshPlacedBounds(*this); }

Bounds Renderer::TransformBounds(const Bounds& local) const {
  Matrix4x4 m = transform().localToWorldMatrix();
  Vector3 mn = local.min(), mx = local.max();
  Bounds out(m.MultiplyPoint(mn), {});
  for (int i = 1; i < 8; ++i) {
    Vector3 c{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
    out.Encapsulate(m.MultiplyPoint(c));
  }
  return out;
}

}  // namespace engine
