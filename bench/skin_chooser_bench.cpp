// One headless frame of the skin chooser while its carousel scrolls over 20 skins: the chooser opened on
// its layout for a slot of town 1 (the slot's rows swapped for 20 priced skins of every kind the cards
// show), past its enter animation; each iteration moves the carousel's normalised position on by 1/60
// (turning back at the ends), lets the carousel update its window and runs one frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DataPackBench.h"
#include "core/ObjectManager.h"
#include "player/UserDataModel.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"
#include "town/TownMapCtrl.h"
#include "ui/ViewManager.h"

namespace {

constexpr int kChooserBenchSlot = 1004;

void ChooserFrame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

CosplayChoseViewLogic* OpenChooserOver(int count, std::vector<ITownCosplayItem>& rows) {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ObjectManager::GetInstance().cosplayDataModel->InitModel();
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  rows.assign(static_cast<size_t>(count) + 1, ITownCosplayItem{});
  auto* list = const_cast<std::vector<ITownCosplayItem*>*>(
      StoryDataManager::GetInstance().GetCosplayListBySlotId(kChooserBenchSlot));
  if (!list) return nullptr;
  list->clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    ITownCosplayItem& r = rows[i];
    r.id = static_cast<int>(i) + 1;
    r.slotID = kChooserBenchSlot;
    r.fileName = "pic_r1_fountain_" + std::to_string(1 + i % 3);
    if (i > 0) {
      static const CosplayConsumeType kinds[] = {CosplayConsumeType::CCT_COIN, CosplayConsumeType::CCT_MONEY,
                                                 CosplayConsumeType::CCT_ADVIDEO, CosplayConsumeType::CCT_Star,
                                                 CosplayConsumeType::CCT_PROSPEROUSLEVEL};
      r.consumeType = kinds[i % 5];
      r.consumeNum = 10 * static_cast<int>(i);
      r.tagType = i % 7 == 0 ? CosplayTagType::CTT_NEW : CosplayTagType::CTT_NONE;
    }
    list->push_back(&r);
  }
  OpenTheViewCanvas();
  auto data = std::make_shared<CosplayChoseViewData>();
  data->slotId = kChooserBenchSlot;
  CosplayChoseViewLogic::Open(data);
  for (int i = 0; i < 90; ++i) ChooserFrame();  // past the enter animation
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<CosplayChoseViewLogic*>(h.Get())) return v;
  return nullptr;
}

void BM_ChooserScrollingFrame(benchmark::State& state) {
  static std::vector<ITownCosplayItem> rows;
  CosplayChoseViewLogic* chooser = OpenChooserOver(static_cast<int>(state.range(0)), rows);
  if (!chooser || !chooser->m_table || !chooser->m_table->m_scrollRect) {
    state.SkipWithError("the chooser did not open on its carousel");
    return;
  }
  CommonTableViewLogic& table = *chooser->m_table;
  float x = 0, step = 1.0f / 60;
  for (auto _ : state) {
    x += step;
    if (x > 1 || x < 0) {
      step = -step;
      x += 2 * step;
    }
    table.m_scrollRect->set_horizontalNormalizedPosition(x);
    table.OnScrollValueChanged({x, 0});
    ChooserFrame();
  }
  state.counters["skins"] = static_cast<double>(table.m_dataList.size());
  state.counters["live cards"] = static_cast<double>(table.m_cells.size());
}
BENCHMARK(BM_ChooserScrollingFrame)->Arg(20)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
