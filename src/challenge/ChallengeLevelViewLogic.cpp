#include "challenge/ChallengeLevelViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSupport.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/text/Strings.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GameCsvData.h"

std::vector<ChallengePageItemData> ChallengeLevelViewLogic::BuildPages(
    const std::vector<std::shared_ptr<GameCsvData>>& rows) {
  std::vector<ChallengePageItemData> pages;
  for (size_t start = 0; start < rows.size(); start += kPageSize) {
    ChallengePageItemData page;
    page.PageIndex = static_cast<int>(start / kPageSize);
    const size_t end = std::min(rows.size(), start + kPageSize);
    page.pageList.assign(rows.begin() + static_cast<std::ptrdiff_t>(start), rows.begin() + static_cast<std::ptrdiff_t>(end));
    pages.push_back(std::move(page));
  }
  std::reverse(pages.begin(), pages.end());
  return pages;
}

float ChallengeLevelViewLogic::ScrollTarget(float content, float scroll, int index, int rows) {
  if (rows <= 0) return 0;
  const float c = content * static_cast<float>(index) / static_cast<float>(rows);
  const float d = scroll * 0.5f;
  if (c >= content - d) return 1;
  if (c > d && content > scroll) return (c - d) / (content - scroll);
  return 0;
}

bool ChallengeLevelViewLogic::PositioningShown(float content, float scroll, int maxLevel, int rows, float contentY) {
  if (rows <= 0) return false;
  const float a = content * static_cast<float>(maxLevel) / static_cast<float>(rows);
  const float v = a + contentY - (content - scroll);
  return v < kPositioningBelow || v > scroll;
}

float ChallengeLevelViewLogic::TrackY(float height, int needNum, int maxStar) {
  return maxStar > 0 ? height * static_cast<float>(needNum) / static_cast<float>(maxStar) : 0;
}

int64_t ChallengeLevelViewLogic::TimeLeft(int64_t openTime, int64_t duration, int64_t now, int64_t lastResetTime) {
  return openTime + duration - std::max(now, lastResetTime);
}

bool ChallengeLevelViewLogic::StepScroll(float& position, float target) {
  if (position < target) {
    position += kScrollStep;
    if (position >= target) position = target;
  } else {
    position -= kScrollStep;
    if (position <= target) position = target;
  }
  return position == target;
}

void ChallengeLevelViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  challengeLevelModel = ObjectManager::GetInstance().challengeLevelModel.get();
  if (challengeLevelModel) challengeLevelModel->ChallengeIsOpen = true;
  AddEventListener(UserEventType::ITEM_UPDATE, engine::Bind(this, &ChallengeLevelViewLogic::OnItemChange));
  UpdateItem();
  InitList();
  UpdateCountTimeShow();
  SetLocalization(0, {});
}

void ChallengeLevelViewLogic::OnExit() {
  if (challengeLevelModel) challengeLevelModel->ChallengeIsOpen = false;
  RemoveEventListener(UserEventType::ITEM_UPDATE);
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::BaseViewLogic::OnExit();
}

void ChallengeLevelViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_title");
}

void ChallengeLevelViewLogic::UpdateItem() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  if (engine::Text* t = GoldText.Get()) t->text = std::to_string(items->GetItemNum(kCoinItem));
  if (engine::Text* t = TicketText.Get()) t->text = std::to_string(items->GetItemNum(kTicketItem));
}

void ChallengeLevelViewLogic::OnItemChange(int, const engine::EventData& data) {
  const int id = data.AsInt();
  if (id == kCoinItem || id == kTicketItem) UpdateItem();
}

void ChallengeLevelViewLogic::InitList() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const std::string file = progress ? progress->ChallengeFileName() : std::string();
  CsvDataCached::CachedCsvFile<GameCsvData>(file);
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
  challengeList = CsvDataCached::GetChallengeCSVDataList(file, 1);
  rowCount = static_cast<int>(challengeList.size());
  pageList = BuildPages(challengeList);
  if (challengeLevelModel) SetScrollRectPosition(challengeLevelModel->challengeLevelVo.maxChallengeLevelId, false);
}

void ChallengeLevelViewLogic::Update() {
  mDeltaTime += engine::Time::deltaTime();
  if (mDeltaTime >= 1) {
    mDeltaTime -= 1;
    UpdateCountTimeShow();
  }
  if (playScrollMove && StepScroll(verticalPosition, verticalTarget)) playScrollMove = false;
}

void ChallengeLevelViewLogic::SetScrollRectPosition(int index, bool animated) {
  if (playScrollMove) return;
  const float target = ScrollTarget(contentHeight, scrollHeight, index, rowCount);
  if (animated) {
    playScrollMove = true;
    verticalTarget = target;
  } else {
    verticalPosition = target;
  }
  if (engine::GameObject* b = PositioningBtn.Get()) b->SetActive(false);
}

void ChallengeLevelViewLogic::OnPositioning() {
  if (challengeLevelModel) SetScrollRectPosition(challengeLevelModel->challengeLevelVo.maxChallengeLevelId, true);
}

void ChallengeLevelViewLogic::ScrollRectListener(float contentY) {
  if (playScrollMove || !challengeLevelModel) return;
  const bool shown = PositioningShown(contentHeight, scrollHeight, challengeLevelModel->challengeLevelVo.maxChallengeLevelId,
                                      rowCount, contentY);
  if (engine::GameObject* b = PositioningBtn.Get()) b->SetActive(shown);
}

void ChallengeLevelViewLogic::UpdateCountTimeShow() {
  if (!challengeLevelModel || !challengeLevelModel->judgeChallengeLevelOpen()) return;
  const ChallengeLevelVo& vo = challengeLevelModel->challengeLevelVo;
  const int64_t left = TimeLeft(vo.openTime, challengeLevelModel->ChallengeDurationTime(),
                                Orv::TimeManager::GetTimeStamp(true), vo.lastResetTime);
  if (left < 0) {
    challengeLevelModel->CloseChallengeLevel();
    CloseChallengeView();
    return;
  }
  if (engine::Text* t = CountDownTime.Get()) t->text = TimeUtils::GetTimeFormat(left);
}

void ChallengeLevelViewLogic::CloseChallengeView() { ChallengeMapSupport::CloseTowardsTown(*this); }
