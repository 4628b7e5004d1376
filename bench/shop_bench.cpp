// The shop's show lists over a catalogue of 200 products and rank rows for 14 segmentation tags: the
// main page and the full page, each built from the shop list as the shop screen builds it on opening.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "shop/IShopRankVO.h"
#include "shop/ProductModel.h"
#include "shop/ServerShopConfig.h"
#include "shop/ShopDataMode.h"

namespace {

// Fourteen tags, picked by index in the constructor below. Only products whose id divides by 10
// take a tag, and id % 14 is even for those, so they use only the even positions: id 10 gives
// index 10 (highCompetence), id 20 gives index 6 (dolphin). The rank rows cover all fourteen, so a
// change in the number of tags must also change the 14 in that expression.
const char* const kShopBenchTags[] = {"natural", "valueless", "potential", "encourage", "interstitial", "fish", "dolphin",
                                      "whale", "lowCompetence", "midCompetence", "highCompetence", "cosplayMiserly",
                                      "cosplayOrdinary", "cosplayGenerous"};

// Holds the whole set-up in its constructor, so that a function-local static in a benchmark builds
// it on first use and keeps it until the program exits.
struct ShopBenchHome {
  ShopBenchHome() {
    dir = (std::filesystem::temp_directory_path() / ("yelvo-shop-bench-" + std::to_string(::getpid()))).string();
    engine::Paths::SetHome(dir);
    engine::PlayerPrefs::UseMemory(true);
    engine::RegisterEngine();
    Orv::RegisterGame();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    SDKManager::Instance().InitSDK();
    SDKManager::Instance().gameConfig["MonthCardSwitch"] = "0";
    ObjectManager::GetInstance().userTagModel->InitModel();
    ServerShopConfig config;
    config.groupIndex = "bench";
    // Repeats every eight ids, so 200 products give 100 of type 2, 50 of type 3 and 25 each of
    // types 4 and 7. For example, id 5 gets type 4 and id 8 wraps round to type 2.
    const int kinds[] = {2, 2, 2, 3, 3, 4, 7, 2};
    std::string rank;
    for (int id = 1; id <= 200; ++id) {
      IShopItem row;
      row.id = id;
      row.type = kinds[id % 8];
      row.device = "android";
      row.userTag = id % 10 == 0 ? kShopBenchTags[id % 14] : "all";
      row.obtain = "1001|" + std::to_string(100 * id) + ";2001|1";
      row.payId = "bench." + std::to_string(id);
      row.recommend = id % 7 == 0 ? 1 : 0;
      config.inAppProductInfo.push_back(row);
      // Grows to "1;2;3" and so on up to 200, with no separator at either end.
      rank += (id > 1 ? ";" : "") + std::to_string(id);
    }
    ProductModel::Instance().ParseDataFromServer(config, true);
    // The store's prices as they come a frame after the catalogue (until then every question asks again).
    ProductModel::Instance().updateLocalPrice({});
    auto& ranks = StaticDataManager::GetInstance().shopRankList.list;
    // Two types for each tag make 28 rows, all with the same full ranking, so every row names
    // every product.
    for (const char* tag : kShopBenchTags)
      for (int type : {1000, 2000}) {
        IShopRankVO r;
        r.userTag = tag;
        r.Type = type;
        r.Rank = rank;
        ranks.push_back(r);
      }
  }
  ~ShopBenchHome() {
    // The error_code overload reports a failed removal through ec and does not throw a filesystem
    // error, which would end the program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

void BM_MainShowList(benchmark::State& state) {
  // The library may call this function several times while it looks for an iteration count. The
  // static keeps the set-up to the first call, and it stands before the loop, so it is not timed.
  static ShopBenchHome home;
  ShopDataMode& shop = *ObjectManager::GetInstance().shopDataModel;
  for (auto _ : state) benchmark::DoNotOptimize(shop.GetShopShowList(false));
}
BENCHMARK(BM_MainShowList)->Unit(benchmark::kMicrosecond);

void BM_FullShowList(benchmark::State& state) {
  static ShopBenchHome home;
  ShopDataMode& shop = *ObjectManager::GetInstance().shopDataModel;
  for (auto _ : state) benchmark::DoNotOptimize(shop.GetShopShowList(true));
}
BENCHMARK(BM_FullShowList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
