#pragma once
// The small disc of a fan level on the level screen: one radially filled sector per board, a
// background that turns with the boards, the sector of the board being played yellow, finished
// sectors blue and the others grey. It holds no rules: the level flow raises the fan events and the
// level screen turns them into these calls. The current sector is the one coloured yellow; no index is
// kept beside the colours.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

class StageLogicData;
namespace Orv {
class GameDataVO;
}

class FanMap : public engine::Component {
 public:
  static constexpr engine::Color kCurrentColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  engine::Handle<engine::Image> BgImage;
  engine::Color m_normalColor{185.0f / 255.0f, 185.0f / 255.0f, 185.0f / 255.0f, 1.0f};
  engine::Color m_finishColor{50.0f / 255.0f, 180.0f / 255.0f, 230.0f / 255.0f, 1.0f};
  std::vector<engine::Handle<engine::Image>> FanList;
  std::vector<engine::Handle<engine::Outline>> FanOutlines;
  float m_fanAngle = 0;
  float m_fanAmount = 0;
  std::shared_ptr<StageLogicData> m_stageData;
  Orv::GameDataVO* curGameVO = nullptr;

  // Shows `fansCount` grey sectors side by side (the rest hidden).
  void ResetFans(int fansCount);
  // Sectors before `index` finished, sector `index` current.
  void SetTargetFan(int index);
  // The first current sector, in list order, becomes finished.
  void FinishOneFanTile();
  void ShowOneFanTile(int index);
  // Turns the background one sector on and puts sector `fanIndex` in front, finished.
  void SetCurFan(int fanIndex);

  YELVO_FIELDS(FanMap, engine::Component, BgImage, FanList, FanOutlines)

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Colour(size_t i, engine::Color c);
  int Boards() const;
};

// The scene component of fan levels; the fan level is driven by the level flow and the fan map.
class FanLevelGamePlay : public engine::Component {
 public:
  YELVO_NO_FIELDS(FanLevelGamePlay, engine::Component)

 protected:
  void Start() override {}
};
