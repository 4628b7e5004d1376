#pragma once
// Sequence: tweens and callbacks laid out on one time line, played as one tween. Append places after
// everything so far, Join alongside the last placed tween, Insert at an absolute time; callbacks fire
// when the play head reaches their time, tweens render from the moment it reaches them (capturing
// their start values then). A long frame renders every tween it passes to its end, in time order, so
// the later tween on a property writes last. Loops restart (children rewind) or yoyo (children play
// backwards; callbacks fire only going forward).
//
// A tween given to a sequence leaves the top level and belongs to the sequence; it must not have
// started yet. Its delay shifts it within its slot. Nested endless loops play one cycle.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence final : public TweenChain<Sequence> {
 public:
  Sequence();
  ~Sequence() override;

  Sequence& Append(Tween& t);
  Sequence& Join(Tween& t);
  Sequence& Insert(float atSeconds, Tween& t);
  Sequence& Prepend(Tween& t);
  Sequence& AppendCallback(Action cb);
  Sequence& AppendCallback(std::function<void()> f) { return AppendCallback(Action::Forever(std::move(f))); }
  Sequence& InsertCallback(float atSeconds, Action cb);
  Sequence& InsertCallback(float atSeconds, std::function<void()> f) {
    return InsertCallback(atSeconds, Action::Forever(std::move(f)));
  }
  Sequence& PrependCallback(Action cb);
  Sequence& PrependCallback(std::function<void()> f) { return PrependCallback(Action::Forever(std::move(f))); }
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);

  void Update(float t) override;
  size_t ItemCount() const { return items_.size(); }

 protected:
  bool Startup() override;
  void OnCycleBegin(int cycle) override;
  void OnRewound() override;
  void SetInternalCallbacks(bool on) override;

 private:
  struct Item {
    float start = 0;
    std::unique_ptr<Tween> tween;  // null for a callback
    Action callback;
    bool fired = false;  // callback fired in this cycle
    bool done = false;   // tween rendered at its end in this cycle
  };
  bool TakeChild(Tween& t, const char* op, std::unique_ptr<Tween>& out);
  void Place(float at, std::unique_ptr<Tween> t);
  void Shift(float by);
  void Forward(float to);
  void Backward(float to);
  void RewindChildren();

  std::vector<Item> items_;
  std::vector<size_t> order_;  // items by start time (stable), made at startup
  float lastPlacedStart_ = 0;
  float lastPos_ = 0;
};

}  // namespace engine::tween
