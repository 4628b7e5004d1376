/*
 * Checks three kinds of reuse factory: one for collections, one for single objects and one for
 * scene objects. They share the pattern of GetTarget to borrow and ReleaseTarget to give back, but
 * differ in how many objects they hold and what they do with surplus or dead ones. The collection
 * factory makes its own objects, while the other two are handed a maker that runs when nothing can
 * be reused. The factories are singletons per element type.
 */
#include <gtest/gtest.h>

#include "core/CollectionFactory.h"
#include "core/SceneObjectFactory.h"
#include "core/SingleObjectFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"
#include "support/EngineTest.h"

namespace yelvo::test {
namespace {

using Dict = engine::OrderedDict<std::string, std::string>;
using List = std::vector<int>;

class FactoryTest : public EngineTest {};

TEST_F(FactoryTest, CollectionsComeBackEmptied) {
  auto& f = CollectionFactory<Dict>::Instance();
  auto d = f.GetTarget();
  (*d)["a"] = "1";
  f.ReleaseTarget(d);
  auto again = f.GetTarget();
  // The same object comes back, not a new one, and the entry written above is gone.
  EXPECT_EQ(again, d);
  EXPECT_TRUE(again->empty());
}

// An empty collection may still be in use. A factory that took emptiness as a sign of being free
// would lend the first one twice.
TEST_F(FactoryTest, TwoCallersNeverShareACollection) {
  auto& f = CollectionFactory<List>::Instance();
  auto first = f.GetTarget();   // held by the factory, still empty
  auto second = f.GetTarget();  // taken before the first is filled
  EXPECT_NE(first, second);
  first->push_back(1);
  f.ReleaseTarget(first);
  f.ReleaseTarget(second);
  auto third = f.GetTarget(), fourth = f.GetTarget();
  EXPECT_EQ(third, second) << "the last released is lent first";
  EXPECT_EQ(fourth, first);
  EXPECT_TRUE(f.IsLent(third.get()));
}

TEST_F(FactoryTest, AFullCollectionFactoryDropsStrangers) {
  auto& f = CollectionFactory<List>::Instance();
  std::vector<std::shared_ptr<List>> lent;
  // Seven are lent but six is the holding limit, so the seventh is usable without being held.
  for (int i = 0; i < 7; ++i) lent.push_back(f.GetTarget());
  EXPECT_EQ(f.HeldCount(), 6u);
  for (int i = 0; i < 6; ++i) f.ReleaseTarget(lent[static_cast<size_t>(i)]);
  EXPECT_NE(f.current(), nullptr);
  f.ReleaseTarget(std::make_shared<List>(List{1, 2}));  // made outside the factory
  // Giving back a collection that the full factory does not hold clears current and leaves the
  // held ones as they were.
  EXPECT_EQ(f.current(), nullptr);
  EXPECT_EQ(f.HeldCount(), 6u);
  f.ReleaseTarget(nullptr);
}

TEST_F(FactoryTest, SingleObjectsAreKeptUpToThirteen) {
  auto& f = SingleObjectFactory<std::string>::Instance();
  int disposed = 0;
  auto dispose = [&](std::shared_ptr<std::string>) { ++disposed; };
  // Objects "0" to "12" fill the thirteen places, so "13" goes to the disposer.
  for (int i = 0; i < 14; ++i) f.ReleaseTarget(std::make_shared<std::string>(std::to_string(i)), dispose);
  EXPECT_EQ(f.HeldCount(), 13u);
  EXPECT_EQ(disposed, 1);
  auto held = f.Held().front();
  // This takes out "0", which is why the next GetTarget lends "1" without calling the maker.
  f.ReleaseTarget(held, dispose);  // present and over the limit: taken out and disposed
  EXPECT_EQ(f.HeldCount(), 12u);
  EXPECT_EQ(disposed, 2);

  int made = 0;
  auto make = [&] {
    ++made;
    return std::make_shared<std::string>("new");
  };
  EXPECT_EQ(*f.GetTarget(make), "1");
  EXPECT_EQ(made, 0);
  auto& empty = SingleObjectFactory<int>::Instance();
  EXPECT_NE(empty.GetTarget([] { return std::make_shared<int>(3); }), nullptr);
  // An object fresh from the maker is not held until it is released.
  EXPECT_EQ(empty.HeldCount(), 0u);
}

TEST_F(FactoryTest, SceneObjectsAreHeldOnceWhileTheyExist) {
  auto& f = SceneObjectFactory<engine::Transform>::Instance();
  int made = 0;
  std::function<engine::Handle<engine::Transform>(const std::string&)> make = [&](const std::string& name) {
    ++made;
    return engine::Handle<engine::Transform>(&engine::GameObject::Create(name).transform());
  };
  auto button = f.GetTarget<std::string>("SkinButton", make);
  ASSERT_NE(button.Get(), nullptr);
  EXPECT_EQ(button.Get()->gameObject().name(), "SkinButton");
  f.ReleaseTarget(button);
  // A second release of the same handle must not add a second entry, or two callers could get one
  // object.
  f.ReleaseTarget(button);
  EXPECT_EQ(f.HeldCount(), 1u);
  EXPECT_EQ(f.GetTarget<std::string>("SkinButton", make), button);
  EXPECT_EQ(made, 1);

  f.ReleaseTarget(button);
  engine::DestroyImmediate(&button.Get()->gameObject());
  // The handle is dead by now. Releasing it must not make it available again, so the next request
  // has to call the maker.
  f.ReleaseTarget(button);
  auto fresh = f.GetTarget<std::string>("Another", make);
  EXPECT_EQ(made, 2) << "a destroyed object is never lent";
  EXPECT_EQ(fresh.Get()->gameObject().name(), "Another");
}

}  // namespace
}  // namespace yelvo::test
