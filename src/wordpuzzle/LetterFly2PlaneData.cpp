#include "wordpuzzle/LetterFly2PlaneData.h"

#include "engine/app/Singleton.h"

namespace {
struct LastFlight {
  std::shared_ptr<LetterFly2PlaneData> data;
};
}  // namespace

std::shared_ptr<LetterFly2PlaneData>& LetterFly2PlaneData::Last() { return engine::Singleton<LastFlight>::Instance().data; }
