/*
 * Walks the rating dialog from tapping a star to submitting, then on to the store page or to a
 * feedback mail. The dialog holds a box with stars and a submit button, and a second panel that
 * offers the mail; few stars lead to the panel, many to the store. Results are read from the
 * active objects, the stored preference, the engine log and the addresses opened on Device. The
 * notNow counter tells the Not now button apart from other ways of closing.
 */
#include "studio/ui/RateAppScreen.h"

#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "studio/services/AccessManager.h"
#include "studio/ui/RateAppBox.h"
#include "studio/ui/RateStar.h"
#include "tests/studio/ui/StudioScreens.h"

namespace {

class RateAppScreenTest : public StudioScreenTest {
protected:
    void SetUp() override {
        StudioScreenTest::SetUp();
        dialog = &Make("RateAppScreen");
        screen = dialog->GetComponent<RateAppScreen>();
        ASSERT_NE(screen, nullptr);
        // The dialog is shown and given a frame before the box is read, so the tests start from an
        // open dialog with no star chosen.
        screen->Show([this] { ++notNow; });
        game->RunFrames(1);
        box = screen->rateAppBox.Get();
        ASSERT_NE(box, nullptr);
    }
    // Turns the stars into 1 and 0 in their stored order, so a whole row can be compared at once.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (const Ref<RateStar>& star : box->rateStars) lit.push_back(star->rate() ? 1 : 0);
        return lit;
    }
    // Uses activeInHierarchy, so a panel inside a closed dialog does not count as shown.
    bool Shown(const std::string& name) { return Below(*dialog, name).activeInHierarchy(); }
    GameObject* dialog = nullptr;
    RateAppScreen* screen = nullptr;
    RateAppBox* box = nullptr;
    int notNow = 0;
};

TEST_F(RateAppScreenTest, TheStarsLightUpToTheOneTappedAndSubmitStaysDimmedWithoutOne) {
    EXPECT_EQ(Lit(), (std::vector<int>{0, 0, 0, 0, 0}));
    Button& submit = *box->submitButton;
    EXPECT_FALSE(submit.interactable);
    EXPECT_FLOAT_EQ(box->submitText->color.a, 0.33f);
    EXPECT_TRUE(Below(*dialog, "Border1").activeSelf()) << "unlit: bordered";

    // Tapping star 3 lights 1 to 3. A star's border shows while it is unlit, so Border1 goes and
    // Border4 stays.
    Press(*dialog, "Star3");
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_TRUE(submit.interactable);
    EXPECT_FLOAT_EQ(box->submitText->color.a, 1.0f);
    EXPECT_FALSE(Below(*dialog, "Border1").activeSelf());
    EXPECT_TRUE(Below(*dialog, "Border4").activeSelf());
    // A lower choice must also put out the stars above it: from three lit down to one.
    Press(*dialog, "Star1");
    EXPECT_EQ(Lit(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(RateAppScreenTest, ThreeStarsOfferTheFeedbackMailAndFourOpenTheStorePage) {
    struct Case {
        const char* star;
        bool wantMailPanel, wantOpen, wantStorePage;
    };
    // Three and four stars sit on either side of the dividing line, with one and five as the
    // extremes.
    const Case cases[] = {{"Star1", true, true, false}, {"Star3", true, true, false},
                          {"Star4", false, false, true}, {"Star5", false, false, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.star);
        // Forgets the stored answer and clears the log, so that the checks below can be met only
        // by this row's own submission.
        PlayerPrefs::DeleteKey("RateApp");
        game->log.Clear();
        // The previous row left the box hidden or the dialog closed, so Show has to bring both
        // back.
        screen->Show([this] { ++notNow; });
        Press(*dialog, row.star);
        Press(*dialog, "Submit");
        EXPECT_TRUE(AccessManager::RateApp());
        EXPECT_FALSE(box->gameObject().activeSelf());
        EXPECT_EQ(Shown("SendEmailBox"), row.wantMailPanel);
        EXPECT_EQ(dialog->activeSelf(), row.wantOpen);
        EXPECT_EQ(game->log.Contains("store page of"), row.wantStorePage);
    }
    EXPECT_EQ(notNow, 0);
}

// Calls the handler directly, since the button itself is not interactable while no star is chosen.
TEST_F(RateAppScreenTest, SubmittingNoStarDoesNothing) {
    box->OnClickSubmitButton();
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(RateAppScreenTest, TheFeedbackMailDescribesTheDeviceWithEscapedSpaces) {
    Press(*dialog, "Star2");
    Press(*dialog, "Submit");
    Press(*dialog, "Yes");
    EXPECT_FALSE(dialog->activeSelf());
    ASSERT_FALSE(Device::OpenedUrls().empty());
    const std::string& mail = Device::OpenedUrls().back();
    // The expected text is built with the same EscapeURL as a helper, so this part proves how the
    // mail is put together; the escaping itself is pinned by the table test below.
    const std::string start = "mailto:support@quillfern.com?subject=" + RateAppScreen::EscapeURL(screen->mailSubject) +
                              "&body=Device%20Model%20%3A%20" + RateAppScreen::EscapeURL(Device::deviceModel());
    EXPECT_EQ(mail.rfind(start, 0), 0u) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    // A form-style encoder would write spaces as plus signs, which a mail program would show
    // literally.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_NE(mail.find("%0A%0ADevice%20OS%20%3A%20"), std::string::npos);
    EXPECT_NE(mail.find("Tell%20us%20what%20you%20didn%27t%20like%20%3A%20%0A%0A"), std::string::npos);
    // " Issue" has six characters, so finding it at size - 6 means the subject ends with it.
    EXPECT_EQ(screen->mailSubject.find(" Issue"), screen->mailSubject.size() - 6);
}

TEST(RateAppScreen, EscapesTextAsAFormValueWithSpacesAsPercentTwenty) {
    struct Case {
        const char* in;
        const char* want;
    };
    // A real plus becomes %2B and so cannot be mistaken for a space. Text outside ASCII is escaped
    // byte by byte: the two UTF-8 bytes C3 and A9 give %C3%A9. Letters, digits and - _ . * pass
    // unchanged.
    const Case cases[] = {{"a b", "a%20b"},     {"a+b", "a%2Bb"},          {"x:y\n", "x%3Ay%0A"},
                          {"\xC3\xA9", "%C3%A9"}, {"Az-_.*09", "Az-_.*09"}, {"", ""}};
    for (const Case& row : cases) EXPECT_EQ(RateAppScreen::EscapeURL(row.in), row.want) << row.in;
}

TEST_F(RateAppScreenTest, BackAndNotNowCloseTheDialog) {
    struct Case {
        const char* name;
        bool openMailPanel;
        bool useNotNow;
        int wantNotNow;
    };
    const Case cases[] = {{"BackOnTheBox", false, false, 0}, {"BackOnTheMailPanel", true, false, 0},
                          {"NotNow", false, true, 1}};
    // The rows share one dialog, so each shows it again and resets the counter. After the mail
    // panel row, Show must return to the box, or "NotNow" could not be pressed from its starting
    // state.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        notNow = 0;
        screen->Show([this] { ++notNow; });
        if (row.openMailPanel) {
            Press(*dialog, "Star1");
            Press(*dialog, "Submit");
            ASSERT_TRUE(Shown("SendEmailBox"));
        }
        // Back closes the dialog from the box and from the mail panel without calling the
        // callback; the Not now button calls it once.
        if (row.useNotNow) Press(*dialog, "NotNow");
        else screen->OnClickBackButton();
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_EQ(notNow, row.wantNotNow);
        screen->OnClickBackButton();   // closed: nothing more happens
        EXPECT_EQ(notNow, row.wantNotNow);
    }
}

}  // namespace
