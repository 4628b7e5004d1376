/*
 * Draws the progress of a fan level as coloured sectors and keeps that progress in the sector
 * colours themselves. ResetFans lays the sectors out and greys them; the other calls then recolour
 * single sectors through Colour. FinishOneFanTile depends on an earlier SetTargetFan or
 * ShowOneFanTile, as it searches for the yellow they set.
 */
#include "wordpuzzle/FanMap.h"

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"

void FanMap::Awake() { m_stageData = GameViewLogicData::m_Instance().m_stageData; }

void FanMap::Start() {
  curGameVO = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType);
}

int FanMap::Boards() const {
  // Falls back to the level held by GameViewLogicData when none was there at Awake.
  const auto& level = m_stageData ? m_stageData : GameViewLogicData::m_Instance().m_stageData;
  return level ? level->GetStateCount() : 0;
}

// Also switches the outline on, so a sector with a state stands out from the grey ones, whose
// outline ResetFans switches off. A missing image or outline is skipped.
void FanMap::Colour(size_t i, engine::Color c) {
  if (engine::Image* fan = i < FanList.size() ? FanList[i].Get() : nullptr) fan->color = c;
  if (engine::Outline* line = i < FanOutlines.size() ? FanOutlines[i].Get() : nullptr) line->set_enabled(true);
}

void FanMap::ResetFans(int fansCount) {
  if (fansCount <= 0) {
    engine::Debug::LogError("FanMap.ResetFans: no boards (" + engine::NumberFormat::ToString(fansCount) + ")");
    return;
  }
  // With 4 boards each sector spans 90 degrees and fills 0.25 of its image.
  m_fanAngle = 360.0f / static_cast<float>(fansCount);
  m_fanAmount = 1.0f / static_cast<float>(fansCount);
  const size_t n = static_cast<size_t>(fansCount);
  if (n > FanList.size())
    engine::Debug::LogError("FanMap.ResetFans: " + engine::NumberFormat::ToString(fansCount) + " boards, " +
                            engine::NumberFormat::ToString(static_cast<int>(FanList.size())) + " sectors");
  for (size_t i = n; i < FanList.size(); ++i)
    if (engine::Image* fan = FanList[i].Get()) fan->gameObject().SetActive(false);
  for (size_t i = 0; i < n && i < FanList.size(); ++i) {
    engine::Image* fan = FanList[i].Get();
    if (!fan) continue;
    fan->gameObject().SetActive(true);
    fan->set_fillAmount(m_fanAmount);
    fan->color = m_normalColor;
    if (engine::Outline* line = i < FanOutlines.size() ? FanOutlines[i].Get() : nullptr) line->set_enabled(false);
    // Each sector is turned one span further than the one before, starting at one and a half
    // spans. With 4 boards the angles are 135, 225, 315 and 405 degrees.
    fan->transform().set_localEulerAngles({0, 0, m_fanAngle * 1.5f + m_fanAngle * static_cast<float>(i)});
  }
}

void FanMap::SetTargetFan(int index) {
  // A negative index changes nothing; one past the list marks all sectors finished and none
  // current.
  for (int i = 0; i <= index && i < static_cast<int>(FanList.size()); ++i) {
    if (i == index) {
      Colour(static_cast<size_t>(i), kCurrentColor);
      break;
    }
    Colour(static_cast<size_t>(i), m_finishColor);
  }
}

void FanMap::FinishOneFanTile() {
  for (size_t i = 0; i < FanList.size(); ++i) {
    engine::Image* fan = FanList[i].Get();
    // The exact comparison works because the yellow is assigned from this same constant. Any tint
    // or fade of the current sector would make it unfindable.
    if (fan && fan->color == kCurrentColor) {
      Colour(i, m_finishColor);
      return;
    }
  }
}

void FanMap::ShowOneFanTile(int index) {
  if (index < 0 || index >= static_cast<int>(FanList.size()) || index >= static_cast<int>(FanOutlines.size())) {
    engine::Debug::LogError("ShowOneFanTile Error!" + engine::NumberFormat::ToString(index));
    return;
  }
  Colour(static_cast<size_t>(index), kCurrentColor);
}

void FanMap::SetCurFan(int fanIndex) {
  if (fanIndex < 0 || fanIndex >= static_cast<int>(FanList.size())) {
    engine::Debug::LogError("SetCurFan  Error fanIndex:" + engine::NumberFormat::ToString(fanIndex));
    return;
  }
  const int n = Boards();
  if (engine::Image* bg = BgImage.Get(); bg && n > 0) {
    const engine::Vector3 e = bg->transform().localEulerAngles();
    // Adds to the present angle, so each call moves the disc on by one span, 90 degrees with 4
    // boards; calling twice for one board turns it twice.
    bg->transform().set_localEulerAngles({e.x, e.y, e.z + 360.0f / static_cast<float>(n)});
  }
  // The last sibling is drawn on top, so neighbours do not cover the outline of this sector.
  if (engine::Image* fan = FanList[static_cast<size_t>(fanIndex)].Get()) fan->transform().SetAsLastSibling();
  Colour(static_cast<size_t>(fanIndex), m_finishColor);
}
