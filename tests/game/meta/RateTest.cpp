// The rating prompt: when it comes, what a rating or a refusal does, and its second press.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/meta/Rate.h"
#include "tests/game/meta/MainMenuFixture.h"

using mokiri::Rate;
namespace keys = mokiri::keys;

namespace {

// Runs the rating prompt in the main scene, with the number of app starts and the rated flag
// written to the prefs before the first frame. The tests then press the prompt's buttons, step
// frames through its fades and delays, and read back the prefs, the lit stars and the addresses
// the device was asked to open.
struct Prompt : metatest::MainMenuFixture {
    /// The main scene started with `starts` app starts counted; `rated`: the player rated before.
    explicit Prompt(int starts, bool rated = false) {
        prefs->SetInt(keys::kAppStartedNumber, starts);
        if (rated) prefs->SetInt(keys::kAlreadyRated, 1);
        holder = Panel("Menus/RateHolder");
        rate = holder->GetComponent<Rate>();
        Frames(1);
    }
    // Open means more than half faded in, so tests let 30 frames pass before asking.
    bool Open() const { return holder->Child(0)->GetComponent<engine::CanvasGroup>()->alpha > 0.5f; }
    bool Lit(int star) const {
        return engine::FindPath("Canvas/RateHolder/AnimationHolder/Window/RateStarsHolder/StarsHolder/Star" +
                                std::to_string(star))
            ->ActiveSelf();
    }
    // Clicks the button component directly, without a touch position; the name must exist in the
    // scene.
    void Press(std::string_view button) { engine::FindObject(button)->GetComponent<engine::Button>()->Click(); }

    engine::GameObject* holder = nullptr;
    Rate* rate = nullptr;
};

}  // namespace

TEST(Rate, ThePromptComesAtTheSixthStartOnlyWhileNotRatedAndItsCountStartsOver) {
    {
        // The inner blocks end each scene before the next is built. Five starts are too few, and
        // the count stays as it was.
        Prompt f(5);
        f.Frames(30);
        EXPECT_FALSE(f.Open());
        EXPECT_EQ(f.prefs->GetInt(keys::kAppStartedNumber), 5);
    }
    {
        // Nine starts would be enough, but the rated flag keeps the prompt away.
        Prompt f(9, true);
        f.Frames(30);
        EXPECT_FALSE(f.Open());
    }
    Prompt f(6);
    f.Frames(30);
    EXPECT_TRUE(f.Open());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(f.prefs->GetInt(keys::kAppStartedNumber, -1), 0);
    f.Press("CloseButton");
    f.Frames(30);
    EXPECT_FALSE(f.Open());
    EXPECT_FALSE(f.prefs->HasKey(keys::kAlreadyRated));
    EXPECT_EQ(f.prefs->GetInt(keys::kAppStartedNumber, -1), 0);  // six more starts bring it back
}

TEST(Rate, StarsLightUpTheRatingClosesAndOnlyFourOrFiveOpenTheStorePage) {
    // One value on each side of the limit of four.
    for (int stars : {3, 5}) {
        Prompt f(6);
        f.Frames(30);
        f.Press("Star" + std::to_string(stars) + "Button");
        f.Press("Star1Button");  // a second press in the same prompt does nothing
        EXPECT_EQ(f.prefs->GetInt(keys::kAlreadyRated), 1);
        // With 3, stars 1 to 3 are lit and 4 and 5 dark; had the second press counted, only star 1
        // would be.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.Lit(i), i <= stars) << stars << " star " << i;
        f.Frames(29);
        EXPECT_TRUE(f.Open()) << stars;
        f.Frames(30);  // 0.5 s after the press, and the closing
        EXPECT_FALSE(f.Open()) << stars;
        EXPECT_TRUE(f.device.openedUrls.empty()) << stars;
        f.Frames(31);  // 0.5 s more
        EXPECT_EQ(f.device.openedUrls.size(), stars >= 4 ? 1u : 0u) << stars;
        if (stars >= 4) {
            EXPECT_EQ(f.device.openedUrls[0], f.rate->storePageUrl);
        }
        // Waits on to show that the page is opened once and not again.
        f.Frames(30);
        EXPECT_EQ(f.device.openedUrls.size(), stars >= 4 ? 1u : 0u) << stars;
    }
}

TEST(Rate, DecliningClosesThePromptForGood) {
    Prompt f(6);
    f.Frames(30);
    f.Press("NoThanksButton");
    // Sets the same flag as a rating, which is what stops later prompts.
    EXPECT_EQ(f.prefs->GetInt(keys::kAlreadyRated), 1);
    EXPECT_EQ(f.Cues("Play_ButtonClick"), 1);
    f.Frames(30);
    EXPECT_FALSE(f.Open());
    EXPECT_TRUE(f.device.openedUrls.empty());
}
