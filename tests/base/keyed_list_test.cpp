/*
 * Tests KeyedList, an ordered list whose items may carry a key matched ignoring case: adding a key
 * already present fails, empty keys may repeat, and removing by key or by position keeps later
 * lookups right.
 */
#include "base/keyed_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace quibbo {
namespace {

TEST(KeyedList, KeepsOrderAndFindsKeysIgnoringCase) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("Doctor", 1));
    EXPECT_TRUE(list.Add("patient", 2));
    EXPECT_TRUE(list.Add("", 3));  // unkeyed items are allowed, and several of them
    EXPECT_TRUE(list.Add("", 4));
    EXPECT_FALSE(list.Add("DOCTOR", 5));
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(*list.Find("doctor"), 1);
    EXPECT_EQ(list.Find("nurse"), nullptr);
    // Get on a missing key returns a default-constructed item, 0 for int, where Find returns null.
    EXPECT_EQ(list.Get("nurse"), 0);

    EXPECT_TRUE(list.Remove("DoCtOr"));
    EXPECT_FALSE(list.Remove("doctor"));
    EXPECT_EQ(*list.Find("PATIENT"), 2);  // indexes stay right after a removal
    EXPECT_EQ(list.Items(), (std::vector<int>{2, 3, 4}));
    list.RemoveAt(0);
    EXPECT_FALSE(list.Contains("patient"));
    EXPECT_EQ(list.Items(), (std::vector<int>{3, 4}));
}

TEST(KeyedList, ItemsIsASnapshotSafeToWalkWhileTheListChanges) {
    KeyedList<std::shared_ptr<int>> list;
    list.Add("a", std::make_shared<int>(1));
    list.Add("b", std::make_shared<int>(2));
    int seen = 0;
    // Items() returns a copy, so removing b inside the loop still visits both items, 1 + 2 = 3;
    // the shared_ptr keeps b's int alive after the list drops it.
    for (const auto& item : list.Items()) {
        list.Remove("b");
        seen += *item;
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
}  // namespace quibbo
