// The reload indicator fills over the reload time from empty each time it is shown
// and is hidden once, half a second after it is full.

#include "stage/hud/ReloadBehaviour.h"

#include "framework/services/ABTest.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "stage/targets/WildBalanceController.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ReloadBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("hud"); }
    void SetUp() override {
        EngineTest::SetUp();
        MakeApplicationWithSound(true);
        indicator = &GameObject::Create("Reload");
        indicator->SetActive(false);
        fill = &indicator->AddComponent<Image>();
        reload = &indicator->AddComponent<ReloadBehaviour>();
        reload->m_fillAmount = fill;
    }
    GameObject* indicator = nullptr;
    Image* fill = nullptr;
    ReloadBehaviour* reload = nullptr;
};

TEST_F(ReloadBehaviourTest, FillsOverTheBalancesReloadTimeOrOneSecondWithout) {
    struct Row {
        std::optional<float> reloadTime;   // none: no balance controller
        float after;                       // seconds shown
        float expected;                    // fill then
    };
    const Row rows[] = {{std::nullopt, 0.5f, 0.5f}, {2.0f, 1.0f, 0.5f}, {0.5f, 0.25f, 0.5f}, {0.0f, 1.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reloadTime ? *row.reloadTime : -1.0f);
        GameObject* holder = nullptr;
        if (row.reloadTime) {
            holder = &GameObject::Create("Balance");
            holder->AddComponent<WildBalanceController>().AB2_ReloadTime = *row.reloadTime;
        }
        fill->SetFillAmount(0.7f);
        indicator->SetActive(true);
        EXPECT_EQ(fill->fillAmount(), 0.0f) << "empty when shown";
        game->RunSeconds(row.after);
        EXPECT_NEAR(fill->fillAmount(), row.expected, 0.04f);
        indicator->SetActive(false);
        if (holder) GameObject::DestroyImmediate(holder);
    }
}

TEST_F(ReloadBehaviourTest, AFullIndicatorIsHiddenOnceHalfASecondLater) {
    indicator->SetActive(true);
    ASSERT_TRUE(game->RunUntil([&] { return fill->fillAmount() >= 1.0f; }, 120));
    game->RunSeconds(ReloadBehaviour::kHideDelay - 0.1f);
    EXPECT_TRUE(indicator->activeSelf()) << "still shown before half a second";
    game->RunSeconds(0.2f);
    EXPECT_FALSE(indicator->activeSelf()) << "hidden after half a second";
    // Shown again at once: no second hiding of the full frames before is left waiting.
    indicator->SetActive(true);
    game->RunSeconds(0.6f);
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_LT(fill->fillAmount(), 1.0f);
}

}  // namespace
