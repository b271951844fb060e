// The rating prompt: one count a run, shown on every 20th, the stars as chosen, and a
// five-star confirmation that opens the store page and ends the asking for good.
#include "game/publisher/RatingManager.h"

#include <gmock/gmock.h>

#include "engine/core/Node.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "tests/game/publisher/PublisherFixture.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

// Drives the rating prompt directly on a freshly opened game screen and checks its effects in the
// key-value store, in the widgets and in the recorded addresses. SetUp already uses up one count
// by opening the screen. Tests that need the prompt write 19 into the stored counter, so that
// their next ShowRating call is the twentieth.
class RatingManagerTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        OpenGameScreen();  // counts run 1
        rating = Game().ratingManager;
        ASSERT_NE(rating, nullptr);
    }
    engine::KeyValueStore& Store() const { return engine::KeyValueStore::Shared(); }
    std::vector<bool> FullStars() const {
        std::vector<bool> full;
        // A star counts as full when it shows the very sprite held in `fullStar`.
        for (engine::Image* star : rating->starImgs) full.push_back(star->sprite() == rating->fullStar);
        return full;
    }
    // Belongs to the screen opened in SetUp. Once a test loads the scene again or relaunches, that
    // screen is gone, so it reads the store instead of this pointer.
    RatingManager* rating = nullptr;
};

TEST_F(RatingManagerTest, OneCountARunAndThePromptOnEveryTwentieth) {
    EXPECT_EQ(Store().GetInt(RatingManager::RATE_CALLS_KEY), 1);
    EXPECT_FALSE(rating->container->ActiveSelf());
    for (int run = 2; run <= 41; ++run) {
        const bool shown = rating->ShowRating();
        EXPECT_EQ(shown, run == 20 || run == 40) << "run " << run;
        // The counter returns to 0 on the run that shows the prompt: run 19 leaves 19, run 20
        // leaves 0, run 21 leaves 1 and run 40 leaves 0 again.
        EXPECT_EQ(Store().GetInt(RatingManager::RATE_CALLS_KEY), run < 20 ? run : run < 40 ? run - 20 : run - 40);
    }
    // Opening the game screen again in the same run counts nothing more.
    Store().SetInt(RatingManager::RATE_CALLS_KEY, 5);
    engine->Scenes().LoadScene("Game");
    Frames(2);
    EXPECT_EQ(Store().GetInt(RatingManager::RATE_CALLS_KEY), 5);
    // The next run counts again.
    Relaunch();
    // The store outlives the relaunch, so the 5 written above becomes 6 when the new run opens the
    // screen.
    OpenGameScreen();
    EXPECT_EQ(Store().GetInt(RatingManager::RATE_CALLS_KEY), 6);
}

TEST_F(RatingManagerTest, ThePanelSlidesInFromTheRightWhileTheBackdropDarkens) {
    Store().SetInt(RatingManager::RATE_CALLS_KEY, 19);
    ASSERT_TRUE(rating->ShowRating());
    EXPECT_TRUE(rating->container->ActiveSelf());
    // Eight frames stop partway through the slide, so position and darkness must both lie strictly
    // between their start and end values.
    Frames(8);
    const engine::Vec2 midway = rating->body->AnchoredPosition();
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, RatingManager::SLIDE_DISTANCE);
    EXPECT_GT(rating->blackBG->color().a, 0);
    EXPECT_LT(rating->blackBG->color().a, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(rating->body->AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(rating->blackBG->color().a, 0.5f);
}

TEST_F(RatingManagerTest, TheBackKeyLeavesThePromptWithoutRating) {
    // Accepting first takes the consent screen away, so that the back key reaches the prompt.
    AcceptConsent();
    Store().SetInt(RatingManager::RATE_CALLS_KEY, 19);
    ASSERT_TRUE(rating->ShowRating());
    Frames();
    events->QueueBack();
    Frames();
    EXPECT_FALSE(rating->container->ActiveSelf());
    EXPECT_FALSE(Store().HasKey(RatingManager::HAS_RATED_KEY));
}

TEST_F(RatingManagerTest, ChosenStarsFillFromTheLeft) {
    // The confirm button stays hidden until a star is chosen, so no rating can be confirmed
    // without one.
    EXPECT_FALSE(rating->rateBtn->ActiveSelf());
    rating->ChoseStarRating(3);
    EXPECT_TRUE(rating->rateBtn->ActiveSelf());
    EXPECT_THAT(FullStars(), ElementsAre(true, true, true, false, false));
    // Choosing fewer stars must also empty those filled before: going from 3 to 1 clears the
    // second and third.
    rating->ChoseStarRating(1);
    EXPECT_THAT(FullStars(), ElementsAre(true, false, false, false, false));
}

TEST_F(RatingManagerTest, FiveStarsConfirmedOpenTheStorePageAndEndTheAsking) {
    Store().SetInt(RatingManager::RATE_CALLS_KEY, 19);
    ASSERT_TRUE(rating->ShowRating());
    rating->ChoseStarRating(5);
    rating->ConfirmRating();
    EXPECT_FALSE(rating->container->ActiveSelf());
    EXPECT_EQ(Store().GetString(RatingManager::HAS_RATED_KEY), "yes");
    ASSERT_EQ(engine::AddressOpener::Recorded().size(), 1u);
    EXPECT_THAT(engine::AddressOpener::Recorded()[0],
                StartsWith("https://play.google.com/store/apps/details?id="));
    EXPECT_THAT(engine::AddressOpener::Recorded()[0], EndsWith("&showAllReviews=true"));

    const int countBefore = Store().GetInt(RatingManager::RATE_CALLS_KEY);
    // 25 calls span more than a full cycle of 20, so a prompt that still counted would show at
    // least once. The stored count must not move either.
    for (int run = 0; run < 25; ++run) EXPECT_FALSE(rating->ShowRating());
    EXPECT_EQ(Store().GetInt(RatingManager::RATE_CALLS_KEY), countBefore);
}

TEST_F(RatingManagerTest, FewerStarsAtConfirmationOnlyHideThePrompt) {
    rating->ChoseStarRating(5);
    // The last choice decides: five stars lowered to four must neither open the store page nor
    // mark the game as rated.
    rating->ChoseStarRating(4);
    rating->ConfirmRating();
    EXPECT_FALSE(Store().HasKey(RatingManager::HAS_RATED_KEY));
    EXPECT_TRUE(engine::AddressOpener::Recorded().empty());
}

}  // namespace
