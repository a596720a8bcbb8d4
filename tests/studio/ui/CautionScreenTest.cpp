/*
 * Checks a caution dialog with optional head, body, OK and No parts. The full form of Show sets
 * texts, callbacks and the No button, while the short forms replace only the callbacks they are
 * given. Either button closes the dialog and then runs its callback, which stays stored for later
 * openings. The tests therefore often open one dialog several times, to see what is kept and what
 * is cleared. Callbacks made by Note write to a list, so both their choice and their order can be
 * compared.
 */
#include "studio/ui/CautionScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

// "Full": a dialog with head, body, OK and No; "Bare": a dialog with none of them.
class CautionScreenTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("commonui"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Dialogs");
        game->RunFrames(1);
    }

    // Inactive objects are searched as well, because a closed dialog is inactive. An unknown name
    // throws, since a reference can't stand for "not found".
    static CautionScreen& Dialog(const std::string& name) {
        for (CautionScreen* dialog : GameObject::FindObjectsOfType<CautionScreen>(true))
            if (dialog->gameObject().name == name) return *dialog;
        throw std::runtime_error("no dialog [" + name + "]");
    }
    // Looks at the whole parent chain, whereas Shown asks only for the part's own switch and takes
    // an absent part as hidden.
    static bool Open(const CautionScreen& dialog) { return dialog.gameObject().activeInHierarchy(); }
    static bool Shown(const Ref<Text>& text) { return text && text->gameObject().activeSelf(); }
    static bool Shown(const Ref<Button>& button) { return button && button->gameObject().activeSelf(); }

    std::vector<std::string> calls;
    // The name is copied into the function, because a dialog may keep the callback long after this
    // call has returned.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(CautionScreenTest, AFullOpeningShowsExactlyTheFieldsItIsGiven) {
    struct Row {
        const char* name;
        std::optional<std::string> head;
        std::optional<std::string> body;
        bool setNoButton;
    };
    const Row rows[] = {
        {"everything", "Head A", "Body B", true},
        {"body only", std::nullopt, "Body B", false},
        {"head only", "Head A", std::nullopt, false},
        {"nothing", std::nullopt, std::nullopt, false},
        {"no button only", std::nullopt, std::nullopt, true},
    };
    CautionScreen& dialog = Dialog("Full");
    // The rows share one dialog, so each opening must also hide what the one before left visible:
    // "body only" has to remove the head shown by "everything".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.Show(row.head, row.body, {}, {}, row.setNoButton);
        EXPECT_TRUE(Open(dialog));
        EXPECT_EQ(Shown(dialog.head), row.head.has_value());
        EXPECT_EQ(Shown(dialog.body), row.body.has_value());
        EXPECT_EQ(Shown(dialog.noButton), row.setNoButton);
        EXPECT_TRUE(Shown(dialog.okButton));
        // The expected text may be read only when the row has one; dereferencing an empty optional
        // is undefined.
        if (row.head) {
            EXPECT_EQ(dialog.head->text, *row.head);
        }
        if (row.body) {
            EXPECT_EQ(dialog.body->text, *row.body);
        }
        dialog.OnClickOkButton();
        EXPECT_FALSE(Open(dialog));
    }
}

TEST_F(CautionScreenTest, AShortOpeningKeepsTheTextsTheNoButtonAndTheOtherCallback) {
    CautionScreen& dialog = Dialog("Full");
    dialog.Show("A", "B", Note("K1"), Note("N1"), true);
    dialog.OnClickOkButton();
    dialog.Show(Note("K2"));
    EXPECT_TRUE(Open(dialog));
    EXPECT_EQ(dialog.head->text, "A");
    EXPECT_EQ(dialog.body->text, "B");
    EXPECT_TRUE(Shown(dialog.head));
    EXPECT_TRUE(Shown(dialog.noButton));
    dialog.OnClickOkButton();
    // K3 replaces only the OK callback. Pressing No then runs N1 from the full opening, so K3
    // never appears in the list.
    dialog.Show(Note("K3"));
    dialog.OnClickNoButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"K1", "K2", "N1"}));

    calls.clear();
    dialog.Show(Note("K4"), Note("N4"));
    EXPECT_EQ(dialog.head->text, "A");
    dialog.OnClickNoButton();
    // K5 takes over OK only, and No runs N4 a second time.
    dialog.Show(Note("K5"));
    dialog.OnClickNoButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"N4", "N4"})) << "callbacks stay until an opening replaces them";
}

TEST_F(CautionScreenTest, AFullOpeningWithoutCallbacksClearsTheEarlierOnes) {
    CautionScreen& dialog = Dialog("Full");
    dialog.Show("A", "B", Note("K1"), Note("N1"), true);
    // Leaving out the callbacks in the full form stores empty ones. If K1 or N1 had survived, one
    // of the two presses below would record it.
    dialog.Show("A", "B");
    dialog.OnClickOkButton();
    // The explicit type selects the short form with a single, empty OK callback, so the No
    // callback is left as the full opening set it.
    dialog.Show(std::function<void()>{});
    dialog.OnClickNoButton();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Open(dialog));
}

TEST_F(CautionScreenTest, ClosingHappensBeforeTheCallbackSoItMayReopenTheDialog) {
    CautionScreen& dialog = Dialog("Full");
    std::vector<bool> openDuringCallback;
    // The callback sees the dialog already closed and opens it again. If closing came after the
    // callback, it would shut the dialog that was just reopened.
    dialog.Show("A", "B", [&] {
        openDuringCallback.push_back(Open(dialog));
        dialog.Show("Again", "B", {}, {}, false);
    }, [&] { openDuringCallback.push_back(Open(dialog)); }, true);
    dialog.OnClickOkButton();
    EXPECT_EQ(openDuringCallback, std::vector<bool>{false});
    EXPECT_TRUE(Open(dialog)) << "reopened by its own OK callback";
    EXPECT_EQ(dialog.head->text, "Again");

    // The reopening passed empty callbacks, so the No callback has to be given again before it can
    // be tested.
    dialog.Show(std::function<void()>{}, [&] { openDuringCallback.push_back(Open(dialog)); });
    dialog.OnClickNoButton();
    EXPECT_EQ(openDuringCallback, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Open(dialog));
}

TEST_F(CautionScreenTest, TheButtonsAreWiredToOkAndNo) {
    CautionScreen& dialog = Dialog("Full");
    dialog.Show("A", "B", Note("ok"), Note("no"), true);
    // Goes through the button itself instead of the handler, so a missing connection would leave
    // the dialog open.
    dialog.okButton->Press();
    EXPECT_FALSE(Open(dialog));
    dialog.Show(Note("ok"), Note("no"));
    dialog.noButton->Press();
    EXPECT_FALSE(Open(dialog));
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "no"}));

    // Opened a second time, the wiring is not doubled.
    calls.clear();
    dialog.Show(Note("ok"));
    dialog.okButton->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
}

// Texts and a No button are requested although the dialog has no place for them. The absent parts
// must be skipped, while opening, closing and the callbacks still work.
TEST_F(CautionScreenTest, ADialogWithoutFieldsOnlyOpensAndCloses) {
    CautionScreen& dialog = Dialog("Bare");
    dialog.Show("A", "B", Note("ok"), Note("no"), true);
    EXPECT_TRUE(Open(dialog));
    dialog.OnClickOkButton();
    EXPECT_FALSE(Open(dialog));
    dialog.Show(Note("ok2"), Note("no2"));
    dialog.OnClickNoButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "no2"}));
}

TEST_F(CautionScreenTest, TheScreenSlotsDoNotOpenTheDialog) {
    CautionScreen& dialog = Dialog("Full");
    BaseScreen& screen = dialog;
    // Through the base class, Init and Show leave the dialog closed.
    screen.Init();
    screen.Show();
    EXPECT_FALSE(Open(dialog)) << "it opens only through its own forms";
    dialog.Show("A", "B", Note("ok"));
    // The back handler neither closes the open dialog nor runs a callback.
    screen.OnClickBackButton();
    EXPECT_TRUE(Open(dialog)) << "the back key reaches it through the shared canvas";
    EXPECT_TRUE(calls.empty());
}

TEST_F(CautionScreenTest, SetAnchoredPositionXKeepsY) {
    CautionScreen& dialog = Dialog("Full");
    // transform() gives the general type, and the cast yields null unless the object really has a
    // RectTransform.
    auto* ok = dynamic_cast<RectTransform*>(&dialog.okButton->gameObject().transform());
    ASSERT_TRUE(ok);
    CautionScreen::SetAnchoredPositionX(ok, -40.0f);
    // The -170 is the button's y from the scene, which must survive the change of x.
    EXPECT_EQ(ok->anchoredPosition(), Vector2(-40.0f, -170.0f));
    // A null transform is accepted and ignored; the test only has to get past this call.
    CautionScreen::SetAnchoredPositionX(nullptr, 5.0f);
}

}  // namespace
