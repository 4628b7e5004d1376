#include "boot/RegisterBoot.h"

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetRes.h"
#include "boot/res/AtlasAsset.h"
#include "boot/DownLoadScrollbar.h"
#include "boot/EnterScene.h"
#include "boot/RegisterHotPatch.h"
#include "boot/LoadingMainViewLogic.h"
#include "boot/LoadingStateBase.h"
#include "boot/LoginVideoLogic.h"
#include "boot/UILOGO2Logic.h"
#include "boot/YelvoLoginAnimation.h"
#include "boot/YelvoMariskMain.h"
#include "boot/res/ResBase.h"
#include "boot/res/ResMgr.h"
#include "boot/res/ResType.h"
#include "engine/app/Application.h"
#include "engine/base/Singleton.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "ui/ViewRegistry.h"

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
  // Start-up: the scene entry and the boot component, the loading views and the states' bar, the
  // intro video, the login animation and the scene-switch overlay.
  engine::RegisterComponent<YelvoMariskMain>("YelvoMariskMain");
  engine::RegisterComponent<EnterScene>("EnterScene");
  engine::RegisterComponent<DownLoadScrollbar>("DownLoadScrollbar");
  engine::RegisterComponent<YelvoLoginAnimation>("YelvoLoginAnimation").Method("OnClickSkipBtn",
                                                                               &YelvoLoginAnimation::OnClickSkipBtn);
  engine::RegisterComponent<UILOGO2Logic>("UILOGO2Logic");
  Orv::RegisterView<LoadingViewLogic>("LoadingViewLogic");
  Orv::RegisterView<LoadingMainViewLogic>("LoadingMainViewLogic", {"BgSizeIos", "BgSpine", "LogoSpine"})
      .Method("EnterGame", &LoadingMainViewLogic::EnterGame)
      .Method("OnClickNoticeBack", &LoadingMainViewLogic::OnClickNoticeBack)
      .Method("OnClickFacebook", &LoadingMainViewLogic::OnClickFacebook);
  Orv::RegisterView<LoginVideoLogic>("LoginVideoLogic").Method("OnClickSkipBtn", &LoginVideoLogic::OnClickSkipBtn);
  RegisterHotPatch();
  YelvoMariskMain::RegisterMainScene();
  // The boot scene of the app: its one object replaces it by the main scene.
  engine::SceneManager::RegisterScene("EnterScene", [](engine::Scene&) {
    engine::GameObject::Create("EnterScene").AddComponent<EnterScene>();
  });
  // The press highlight of buttons is a named material (the engine reset clears named materials, so it is
  // registered again with every reset).
  static const auto registerHighlight = [] {
    // Through Register: a shader registered by name earlier would keep Find from adding the built-ins.
    auto highlight = std::make_shared<engine::Material>(engine::Shader::Register("UI/Default"));
    highlight->name = "BtnHightLIght";
    highlight->set_color({1.0f, 0.95f, 0.8f, 1});
    engine::Material::Register("BtnHightLIght", highlight);
  };
  registerHighlight();
  engine::AddEngineResetHook("boot", [] {
    registerHighlight();
    AssetRes::SetLogAssets(false);
    LoadingStateBase::ReleaseKeptLoaders();
    UILOGO2Logic::ResetStatics();
  });
}

}  // namespace Orv
