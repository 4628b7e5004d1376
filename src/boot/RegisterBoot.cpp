#include "boot/RegisterBoot.h"

#include "boot/AssetDatas.h"
#include "boot/AssetRes.h"
#include "boot/AtlasAsset.h"
#include "boot/ResBase.h"
#include "boot/ResMgr.h"
#include "boot/ResType.h"
#include "engine/app/Application.h"
#include "engine/app/Singleton.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orv {

void RegisterBoot() {
  engine::RegisterComponent<ResMgr>("ResMgr");
  engine::RegisterComponent<ResBase>("ResBase");
  // Sprites named in layouts find their picture through the asset tables: a sprite entry's own picture
  // inside its atlas folder, or a picture used whole.
  engine::SpriteCatalog::AddResolver("assettables", [](const std::string& name, engine::SpriteInfo& out) {
    if (!engine::Singleton<AssetDatas>::Exists()) return false;
    const AssetData* d = AssetDatas::GetInstance().GetAssetData(name, "");
    if (!d || (d->mType != ResType::Sprite && d->mType != ResType::Internal)) return false;
    return AtlasAsset::DescribePicture(d->mAssetPath, out);
  });
  engine::AddEngineResetHook("boot", [] { AssetRes::SetLogAssets(false); });
}

}  // namespace Orv
