// The resource fixture itself: Index() lists the data folder as it is at each call.
#include <gtest/gtest.h>

#include "boot/BootTest.h"

namespace yelvo::test {
namespace {

TEST_F(BootTest, IndexingAgainListsTheFilesWrittenSince) {
  Write("Config/First.json", "{\"list\":[]}");
  Index();
  EXPECT_NE(AssetDatas::GetInstance().GetAssetData("First"), nullptr);
  EXPECT_EQ(AssetDatas::GetInstance().GetAssetData("Second"), nullptr);
  Write("Config/Second.json", "{\"list\":[]}");
  Index();
  EXPECT_NE(AssetDatas::GetInstance().GetAssetData("Second"), nullptr) << "the second call indexes again";
  EXPECT_NE(AssetDatas::GetInstance().GetAssetData("First"), nullptr);
}

}  // namespace
}  // namespace yelvo::test
