/*
 * Checks that GameObjectFactory hands out pooled objects first and turns to the maker only when
 * none can be used.
 */
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/GameObjectFactory.h"

namespace {

class GameObjectFactoryTest : public yelvo::test::CoreTest {};

TEST_F(GameObjectFactoryTest, PooledObjectsComeBackFirstInOrderAndOnce) {
  GameObjectFactory<int> factory;
  int made = 0;
  auto maker = [&made](int n) {
    ++made;
    return &engine::GameObject::Create("made " + std::to_string(n));
  };
  engine::GameObject* a = factory.GetTarget(1, maker);
  engine::GameObject* b = factory.GetTarget(2, maker);
  EXPECT_EQ(made, 2) << "an empty pool asks the maker";
  EXPECT_EQ(a->name(), "made 1");
  factory.ReleaseTarget(a);
  factory.ReleaseTarget(a);
  factory.ReleaseTarget(nullptr);
  factory.ReleaseTarget(b);
  EXPECT_EQ(factory.PooledCount(), 2u) << "an object is pooled once; none is not pooled";
  // The pool lends in order of release, unlike the collection factory, which lends the last one
  // first. The maker's argument 3 goes unused, and the object keeps the name "made 1".
  EXPECT_EQ(factory.GetTarget(3, maker), a) << "the first pooled object";
  EXPECT_EQ(factory.GetTarget(4, maker), b);
  EXPECT_EQ(made, 2);
  factory.ReleaseTarget(a);
  engine::DestroyImmediate(a);
  EXPECT_EQ(factory.GetTarget(5, maker)->name(), "made 5") << "an object destroyed while pooled is skipped";
}

}  // namespace
