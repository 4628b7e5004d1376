#include "level/GameButtonLogic.h"

#include "engine/text/NumberFormat.h"
#include "ui/AniButton.h"

namespace {
void ShowImage(const engine::Handle<engine::Image>& h, bool on) {
  if (engine::Image* img = h.Get()) img->gameObject().SetActive(on);
}
}  // namespace

GameButtonStatus GameButtonLogic::StatusFor(bool video, int n, bool add, int p) {
  if (video) return GameButtonStatus::GBS_VIDEO;
  if (n >= 1) return GameButtonStatus::GBS_COUNT;
  if (add) return GameButtonStatus::GBS_ADD;
  if (p >= 1) return GameButtonStatus::GBS_COIN;
  return GameButtonStatus::GBS_NONE;
}

// The level screen's booster code reads and sets the badge before any sub-view opening would run, so
// the widget takes its data and silences its button as soon as it exists.
void GameButtonLogic::Awake() { OnEnter(); }

void GameButtonLogic::OnEnter() {
  Data = GetViewData<GameButtonData>();
  if (!Data) Data = std::make_shared<GameButtonData>();
  if (auto* btn = gameObject().GetComponent<Orv::AniButton>()) btn->EnableClickSound = false;
}

void GameButtonLogic::SetCount(int n) {
  count = n;
  if (engine::Text* t = CountLb.Get()) t->text = engine::NumberFormat::ToString(n);
  UpdateView();
}

void GameButtonLogic::SetPrice(int p) {
  price = p;
  if (engine::Text* t = PriceTag.Get()) t->text = engine::NumberFormat::ToString(p);
  UpdateView();
}

void GameButtonLogic::SetVideo(bool on) {
  isVideo = on;
  UpdateView();
}

void GameButtonLogic::judgeStatus() { status = StatusFor(isVideo, count, isAdd, price); }

void GameButtonLogic::UpdateView() {
  judgeStatus();
  ShowImage(CoinBg, status == GameButtonStatus::GBS_COIN);
  ShowImage(CountBg, status == GameButtonStatus::GBS_COUNT);
  ShowImage(ADIcon, status == GameButtonStatus::GBS_VIDEO);
  ShowImage(AddIcon, status == GameButtonStatus::GBS_ADD);
}
