/*
 * Keeps test records in one list that InitModel loads, the add and find methods use in memory, and
 * SaveTestList writes back as JSON.
 */
#include "debug/overlays/TestModel.h"

void TestModel::InitModel() {
  testList = std::make_unique<Orv::SerializableDataList<TestVO>>();
  const std::string text = GetItem(std::string(listKey)).value_or("");
  if (text.empty()) return;
  if (!testList->FromJsonOverwrite(text, listKey)) testList->list.clear();
}

void TestModel::AddTestVO(const TestVO* vo) {
  if (!vo) return;
  // Adding works before InitModel too; the list is then made here, without the saved records.
  if (!testList) testList = std::make_unique<Orv::SerializableDataList<TestVO>>();
  testList->list.push_back(*vo);
}

TestVO* TestModel::GetTestVOById(int32_t id) {
  if (!testList) return nullptr;
  for (TestVO& vo : testList->list)
    if (vo.id == id) return &vo;
  return nullptr;
}

void TestModel::SaveTestList() {
  if (testList) SaveItem(std::string(listKey), testList->ToJson());
}
