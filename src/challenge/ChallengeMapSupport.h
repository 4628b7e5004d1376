#pragma once
// What the challenge map and its cells share: one-shot timers owned by a scene component (removed
// with it or by ClearSchedule), clips that are skipped without their animation component, and the
// effects made from their layouts through the map's loader under a parent.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "home/TopViewSubCell.h"

namespace engine {
class Animation;
class Component;
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace Orv {
class BaseViewLogic;
}
class ChallengeGiftPreviewLogic;
class GameCsvData;
class IChallengeRewardVO;

class ChallengeLevelModel;
class GameCsvData;

namespace ChallengeMapSupport {

// Shows or hides a held object, or the object of a held component; nothing for an empty handle.
inline void Show(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
template <class T>
void ShowComp(const engine::Handle<T>& c, bool on) {
  if (T* t = c.Get()) t->gameObject().SetActive(on);
}

// A level icon's state: locked until the level before it is won, complete once it is, hard with four medals.
bool LevelLocked(const ChallengeLevelModel* model, const GameCsvData* row);
bool LevelComplete(const ChallengeLevelModel* model, const GameCsvData* row);
bool LevelHard(GameCsvData* row);

void After(const engine::Component* owner, float seconds, const std::string& key, std::function<void()> then);
// Stops the running clip and plays the named one; false without the component or the clip.
bool PlayClip(engine::Animation* anim, const std::string& clip);
// A copy of the effect's layout under `parent`, at local identity, then at `localPosition` and `scale`,
// active; null (logged) when the map or the asset is missing.
engine::GameObject* MakeEffect(Orv::BaseViewLogic* map, const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition = {0, 0, 0}, engine::Vector3 scale = {1, 1, 1});
// The sprite at its own size, from the atlas that holds it (nothing without map or image).
void SetSprite(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite);
// A reward widget's collect flight: a copy of `icon` under `widget` with the trail effect flies in
// 0.5 s, after 0.167 s, along a ten-point curve through `control` (first raised to 150 above the higher
// of the widget and `anchor`) to `anchor`; at the end `finish` runs and the copy is destroyed. Without
// the icon, anchor or control point `finish` runs at once.
void FlyRewardCopy(engine::Component& widget, Orv::BaseViewLogic* map, engine::GameObject* icon,
                   engine::GameObject* anchor, engine::GameObject* control, engine::Action finish);
// Sets the sprite without changing the image's size (nothing without map or image).
void SetSpriteKeepSize(Orv::BaseViewLogic* map, engine::Image* image, const std::string& sprite);
// A level icon's medal arc: three slots, or four on a hard level (the fourth left where the layout
// puts it and shown only then). `slots` are StarIcon1 to StarIcon4, any of them may be null.
void PlaceStars(engine::Image* const (&slots)[4], bool hard);
// The icon background of a level that is not locked, by hardness and completion.
const char* IconBackground(bool hard, bool complete);
// A two-second toast on the POP layer.
void Toast(const std::string& text);
// The home screen is hidden while a map is open (the maps carry their own icons) and shown again after.
void SetHomeVisible(bool visible);
// A level tapped on either map: a locked level's toast, otherwise the entry pop-up (with the level's
// rank list when `withRankList`), whose confirm spends a ticket and enters the level, or without one
// opens the ticket pop-up, whose purchase enters it.
void OpenLevelEntry(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row, bool withRankList);
// Spends a ticket and enters the level from the map; false (nothing spent) without a ticket.
bool SpendAndEnter(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row);
// The challenge line set to the row, then the level started under the logo and the map closed.
void EnterToStage(Orv::BaseViewLogic& map, const std::shared_ptr<GameCsvData>& row);
// The map's buttons: the ticket pop-up, the shop, the help pop-up.
void OpenTicketBuy();
void OpenShop();
void OpenHelp();
// The top bar while a map is open: its back button (leaving through `back`), coins and tickets with
// their add buttons.
void PushTopBar(Orv::BaseViewLogic& map, engine::Action back, const std::vector<TopUIInfoType>& items,
                const std::vector<std::pair<TopUIInfoType, int>>& addButtons);
// The map leaves to the town once the logo covers the screen.
void LeaveUnderLogo(Orv::BaseViewLogic& map);
// The star reward's bubble over the map: made on first use from "ChallengeGiftPreview" under
// `parent` (kept in `bubble`), set up with the row, moved to `at` and then by `shift` in local x and y.
// False (logged) when the bubble's layout is missing.
bool ShowGiftBubble(Orv::BaseViewLogic& map, engine::Handle<ChallengeGiftPreviewLogic>& bubble,
                    const IChallengeRewardVO* reward, engine::GameObject* parent, engine::Transform* at,
                    engine::Vector2 shift);
// Either map closing towards the town: closed with its exit animation, the main scene back, and the
// home screen asked for its pop-ups.
void CloseTowardsTown(Orv::BaseViewLogic& map);

}  // namespace ChallengeMapSupport
