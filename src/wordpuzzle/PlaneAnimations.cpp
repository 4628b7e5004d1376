// The board's entry and exit animations (with the rewards the exit grants) and the fan turn.
#include <algorithm>

#include "core/ObjectManager.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "home/TopViewSubCell.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace tw = engine::tween;

namespace {

constexpr float kStep = 0.02f;
constexpr float kMove = 0.8f;

float Drop() { return static_cast<float>(engine::Screen::height()) * 1.5f; }

}  // namespace

// The level screen (the letter wheel's plate, the booster buttons) is drawn after the board: squares
// rising from or falling to below the screen pass it in front, on a canvas of the board's own sorted
// just above the one it draws with, and draw with it again once they have passed.
void Plane::SortInFront(bool inFront) {
  engine::Canvas* own = m_passCanvas.Get();
  if (!inFront) {
    if (own) engine::DestroyImmediate(own);
    m_passCanvas = {};
    return;
  }
  if (own || gameObject().GetComponent<engine::Canvas>()) return;
  const engine::Canvas* host = engine::Canvas::Of(gameObject());
  const engine::Canvas* root = host ? host->sortingRoot() : nullptr;
  if (!root) return;
  engine::Canvas& pass = gameObject().AddComponent<engine::Canvas>();
  pass.overrideSorting = true;
  pass.sortingLayerName = root->sortingLayerName;
  pass.sortingOrder = root->sortingOrder + 1;
  m_passCanvas = engine::Handle<engine::Canvas>(&pass);
}

void Plane::PlayLevelEnterAnim(Done callback) {
  std::vector<GeneralLetter*> cells = Cells();
  if (cells.empty()) return;
  std::stable_sort(cells.begin(), cells.end(), [](GeneralLetter* a, GeneralLetter* b) { return a->Index < b->Index; });
  SortInFront(true);
  tw::Sequence& seq = tw::NewSequence();
  seq.SetLink(&gameObject());
  float t = kStep;
  for (GeneralLetter* c : cells) {
    engine::Transform& tr = c->transform();
    seq.Insert(t, tw::DOLocalMoveY(tr, tr.localPosition().y + Drop(), kMove));
    seq.Insert(t, tw::DOScale(tr, 0.9f, kMove));
    seq.Insert(t + kMove, tw::DOScale(tr, 1.0f, 0.3f));
    t += kStep;
  }
  seq.InsertCallback(t + kMove, engine::Action::Owned(this, "Plane.EnterEnd", [this, callback = std::move(callback)] {
    SortInFront(false);
    if (callback) callback();
  }));
}

void Plane::PlayLevelEndAnim(Done callback) {
  auto& om = ObjectManager::GetInstance();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_HIDE_SUB_UPDATE,
                                              engine::EventData::List{static_cast<int>(TopUIInfoType::COIN)});
  const auto& now = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (now && now->NormalComboComplete && main && main->comboPlayData) {
    if (Orv::GameDataVO* record = om.gameDataModel->GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType)) {
      record->completeNormalCombo = false;
      om.gameDataModel->SaveGameData(GameCSVType::None);
    }
    now->NormalComboComplete = false;
    if (auto reward = main->comboPlayData->GetComboReward()) {
      om.itemDataModel->GetItem(reward->Type, reward->Count, EItemChgReason::GPT_COMBO_NORMAL, InfoReportSource::UIGame);
      om.itemDataModel->ChangeItemNum(reward->Type, reward->Count, EItemChgReason::GPT_COMBO_NORMAL, false);
    }
  }
  std::vector<GeneralLetter*> cells = Cells();
  if (cells.empty()) return;
  std::stable_sort(cells.begin(), cells.end(), [](GeneralLetter* a, GeneralLetter* b) { return a->Index > b->Index; });
  SortInFront(true);
  tw::Sequence& seq = tw::NewSequence();
  seq.SetLink(&gameObject());
  float t = kStep;
  for (GeneralLetter* c : cells) {
    engine::Transform& tr = c->transform();
    seq.Insert(t, tw::DOLocalMoveY(tr, tr.localPosition().y - Drop(), kMove));
    t += kStep;
  }
  Orv::AudioManager::Instance().FadeInOutGameMusic(t + kMove + 1.0f, false);
  seq.InsertCallback(t + kMove, engine::Action::Owned(this, "Plane.ExitEnd", [this, callback = std::move(callback)] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    SortInFront(false);
    // Granted once per level: the progress step may have granted the stars already (GrantWinReward).
    if (m_stageData) m_stageData->GrantWinReward();
    for (GeneralLetter* c : Cells())
      if (c->TileFx.Get()) {
        LetterBase::RecycleFx(c->TileFx);
      }
    if (callback) callback();
  }));
}

void Plane::FanToNext(float angle, float time, bool isClock, RotateAroundItem::OnOver onOver) {
  // The anchor is a world point (the level view stores the fan anchor's world position).
  const engine::Vector3 anchor = m_stageData ? m_stageData->m_FanAnchorPos : engine::Vector3{};
  RotateAroundItem* turn = gameObject().GetComponent<RotateAroundItem>();
  if (!turn) turn = &gameObject().AddComponent<RotateAroundItem>();
  turn->BeginRotate(anchor, angle, time, isClock, std::move(onOver));
}

void Plane::LettersFlyToPosition(float time, engine::Vector3 target) {
  for (GeneralLetter* c : Cells()) c->FlyToPosition(time, target);
}
