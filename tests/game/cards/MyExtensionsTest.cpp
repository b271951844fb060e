/*
 * Exercises the shuffle, the append-if-missing and the tag search of MyExtensions. The shuffle
 * tests seed the generator before drawing, so a run repeats the same sequence and the statistical
 * bounds pass or fail the same way every time. Two of them count outcomes over many trials, and
 * the third compares two runs from one seed to see how much of the sequence was used.
 */
#include "game/cards/MyExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

using ::testing::ElementsAre;

namespace {

// Builds 0, 1, ... n - 1, all distinct, so a lost or repeated element shows in a comparison:
// Numbers(3) is {0, 1, 2}.
std::vector<int> Numbers(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace

TEST(MyExtensionsShuffle, TwoElementsSwapHalfTheTime) {
    MyExtensions::SeedRandomGenerator(20240601);
    constexpr int kTrials = 20000;
    int swapped = 0;
    for (int i = 0; i < kTrials; ++i) {
        std::vector<char> pair{'a', 'b'};
        MyExtensions::Shuffle(pair);
        // The comparison adds 0 or 1, so about 10000 of the 20000 trials should count.
        swapped += pair[0] == 'b';
    }
    // Six standard deviations either side of one half.
    EXPECT_NEAR(swapped / double(kTrials), 0.5, 0.021);
}

TEST(MyExtensionsShuffle, EveryOrderOfThreeIsEquallyLikely) {
    // Catches a draw that leaves out the position being filled (only cyclic orders) and one
    // that reaches past it (a biased spread).
    MyExtensions::SeedRandomGenerator(7);
    constexpr int kTrials = 60000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kTrials; ++i) {
        auto v = Numbers(3);
        MyExtensions::Shuffle(v);
        ++seen[v];
    }
    // Checked first because the loop below visits just the orders that occurred and would not
    // notice a missing one.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 60000 / 6 = 10000 times, so counts from 9400 to 10600 pass.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kTrials / 6, 600);  // ~6.5 sd
}

TEST(MyExtensionsShuffle, KeepsTheElementsAndDrawsNothingForShortLists) {
    MyExtensions::SeedRandomGenerator(99);
    auto deck = Numbers(52);
    MyExtensions::Shuffle(deck);
    // A shuffle that did nothing would still pass the permutation check below.
    EXPECT_NE(deck, Numbers(52));
    EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), Numbers(52).begin()));

    MyExtensions::SeedRandomGenerator(5);
    auto reference = Numbers(10);
    MyExtensions::Shuffle(reference);

    // Back to the seed used for the reference: if shuffling the empty or the one-element list drew
    // a number, the next shuffle would start further along and give another order.
    MyExtensions::SeedRandomGenerator(5);
    std::vector<int> empty, one{42};
    MyExtensions::Shuffle(empty);
    MyExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_THAT(one, ElementsAre(42));
    auto after = Numbers(10);
    MyExtensions::Shuffle(after);
    EXPECT_EQ(after, reference);  // the short lists took nothing from the sequence
}

TEST(MyExtensionsAddUnique, AppendsOnlyWhatIsNotThere) {
    std::vector<std::string> themes{"Classic", "Green"};
    MyExtensions::AddUnique(themes, "Green");
    EXPECT_THAT(themes, ElementsAre("Classic", "Green"));
    MyExtensions::AddUnique(themes, "Wood");
    EXPECT_THAT(themes, ElementsAre("Classic", "Green", "Wood"));
}

TEST(MyExtensionsGetChildrenWithTag, FindsTaggedDescendantsInPreOrder) {
    engine::Engine engine;
    auto root = engine::Node::New("root");
    root->SetTag("slot");  // the parent itself is not part of the result
    engine::Node* a = root->CreateChild("a");
    engine::Node* a1 = a->CreateChild("a1");
    engine::Node* a1x = a1->CreateChild("a1x");
    engine::Node* b = root->CreateChild("b");
    engine::Node* b1 = b->CreateChild("b1");
    engine::Node* c = root->CreateChild("c");
    // Here a1 carries another tag and b none, yet a1x and b1 below them are expected: the search
    // has to go on beneath a node that does not match.
    for (engine::Node* n : {a, a1x, b1, c}) n->SetTag("slot");
    a1->SetTag("other");
    b->SetActive(false);  // inactive nodes count too

    const auto found = MyExtensions::GetChildrenWithTag(root.get(), "slot");
    EXPECT_THAT(found, ElementsAre(a, a1x, b1, c));
    EXPECT_THAT(MyExtensions::GetChildrenWithTag(root.get(), "other"), ElementsAre(a1));
    // The node c carries the tag itself but has no children, so the result is empty.
    EXPECT_TRUE(MyExtensions::GetChildrenWithTag(c, "slot").empty());
}
