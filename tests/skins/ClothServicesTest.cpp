// The dress-up services the avatar builder stands on: the bare-skin lists of a cloth row, the adornment
// types and their attach paths, the cloth index by character and cloth, the worn clothes, the bone map of
// a skeleton, and the requests to open the dress-up screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "boot/BootTest.h"
#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CharacterChangeClothData.h"
#include "skins/ClothConfigVO.h"
#include "skins/ClothConst.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"

namespace yelvo::test {
namespace {

using ClothServicesTest = CoreTest;

// A row's modelPart holds groups split by ':' and pieces split by '|', the first piece naming the
// list. In "top|x|5" the x is dropped with an error and 5 is still kept; -1 counts as bad too,
// while an unknown group such as hat is passed over silently.
TEST_F(ClothServicesTest, BareSkinListsReadTheirGroupsInOrderAndSkipBadPieces) {
  const struct Case {
    const char* modelPart;
    std::vector<int32_t> top, bottom, shoes;
    bool error;
  } cases[] = {
      {"top|1|2:shoes|7", {1, 2}, {}, {7}, false},
      {"", {}, {}, {}, false},
      {"bottom|3|3:top|4", {4}, {3, 3}, {}, false},  // repeats stay
      {"top|x|5", {5}, {}, {}, true},
      {"shoes|-1|6", {}, {}, {6}, true},
      {"topbottom|8", {8}, {8}, {}, false},  // one group tried for each name
      {"hat|9", {}, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelPart);
    ClothConfigVO row;
    row.id = 42;
    row.modelPart = c.modelPart;
    // The 99 in each list stands for leftovers of an earlier call: a case that expects an empty
    // list passes only if the call clears what it was given.
    std::vector<int32_t> top{99}, bottom{99}, shoes{99};
    LogCapture errors(engine::LogType::Error);
    row.GetBareSkinList(top, bottom, shoes);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(shoes, c.shoes);
    // Compared with the flag both ways, so a well-formed row must also not log this message. The
    // text has to carry both the row's id and its whole modelPart.
    EXPECT_EQ(errors.Has("Cloth BareModel config Error config id:42 modelPart:" + std::string(c.modelPart)), c.error);
  }
}

// The part number matters for earrings, where part 0 has a path and part 1 has none. Glasses given
// part 3 and a necklace given part 1 still get theirs.
TEST_F(ClothServicesTest, AdornmentsAreGlassesEarringsAndNecklacesWithTheirAttachPaths) {
  const struct Case {
    EClothType type;
    int32_t part;
    bool adorn;
    std::string path;
  } cases[] = {
      {EClothType::Hair, 0, false, ""},
      {EClothType::Gloves, 0, false, ""},
      {EClothType::Glasses, 3, true, "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Dummy001"},
      {EClothType::EarRing, 0, true, "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Dummy009"},
      {EClothType::EarRing, 1, true, ""},
      {EClothType::Necklace, 1, true, "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Dummy004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.part);
    EXPECT_EQ(ClothConst::IsAdorn(c.type), c.adorn);
    EXPECT_EQ(ClothConst::GetAdornAttachPoint(c.type, c.part), c.path);
  }
}

TEST_F(ClothServicesTest, ClothesAreFoundByCharacterAndIdTheFirstOfTwoWinning) {
  // This is the shared config list, not a copy, so it is emptied first to leave the model only the
  // rows added below.
  auto& list = StaticDataManager::Instance().ClothConfigMap.list;
  list.clear();
  auto add = [&list](int cha, int id, const char* prefab) {
    ClothConfigVO row;
    row.characterID = cha;
    row.id = id;
    row.prefabName = prefab;
    list.push_back(row);
  };
  // Two rows share the key 89_1 and the earlier one must win. The third repeats cloth id 1 under
  // character 3, which fails if the lookup ignores the character.
  add(89, 1, "first");
  add(89, 1, "second");
  add(3, 1, "tilly");
  RoleClothModel& model = *ObjectManager::Instance().roleClothModel;
  EXPECT_EQ(RoleClothModel::ChaID_ClothID_Key(89, 1), "89_1");
  ASSERT_NE(model.GetClothBy_ChaID_ClothID(89, 1), nullptr);
  EXPECT_EQ(model.GetClothBy_ChaID_ClothID(89, 1)->prefabName, "first");
  EXPECT_EQ(model.GetClothBy_ChaID_ClothID(3, 1)->prefabName, "tilly");
  EXPECT_EQ(model.GetClothBy_ChaID_ClothID(3, 2), nullptr);

  EXPECT_TRUE(model.GetRoleClothData(89).empty());
  // Writing through [] creates the entry of character 89, which the line above expects to read as
  // empty.
  model.m_roleClothVO.RoleClothDataDic[89][EClothType::Top] = 7;
  EXPECT_EQ(model.GetRoleClothData(89), (std::map<EClothType, int32_t>{{EClothType::Top, 7}}));
}

TEST_F(ClothServicesTest, TheBoneMapHoldsEveryTransformInactiveOnesToo) {
  engine::GameObject& root = engine::GameObject::Create("cm_x_bip");
  engine::GameObject& bip = engine::GameObject::Create("Bip001", &root.transform());
  engine::GameObject& neck = engine::GameObject::Create("Bip001 Neck", &bip.transform());
  // Switched off before the head is made beneath it, so the head is active itself but sits under
  // an inactive parent; both must still be in the map.
  neck.SetActive(false);
  engine::GameObject::Create("Bip001 Head", &neck.transform());
  // Added once the skeleton is complete. The map is read straight afterwards with no frame
  // stepped, so adding the component has to fill it: root, Bip001, neck and head make four.
  auto& data = root.AddComponent<CharacterChangeClothData>();
  EXPECT_EQ(data.bipDic.size(), 4u);
  EXPECT_EQ(data.FindBone("cm_x_bip"), &root.transform());
  EXPECT_EQ(data.FindBone("Bip001 Head"), neck.transform().Find("Bip001 Head"));
  EXPECT_EQ(data.FindBone("Bip001 Tail"), nullptr);
}

}  // namespace
}  // namespace yelvo::test
