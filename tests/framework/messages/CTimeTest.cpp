/*
 * Drives the service that eases Time::timeScale for a list of requesters. The service disables
 * itself when it has nothing to ease, so the tests use enabled() as the sign that an ease has
 * ended.
 */
#include "framework/messages/CTime.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class CTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = &GameObject::Create("Time").AddComponent<CTime>();
        game->RunFrames(1);   // idles from its first frame
    }
    CTime* service = nullptr;
};

TEST_F(CTimeTest, EasesForItsRequestersAndBackToOneWhenTheLastLetsGo) {
    const Var a = Var::Box(1), b = Var::Box(2);
    EXPECT_FALSE(service->enabled());
    service->ON(a, 0.2f, 0.5f);
    // The second request would ease to 0.5; the 0.2 expected below shows that the first one
    // stands.
    service->ON(a, 0.5f);
    EXPECT_EQ(service->GetList().size(), 1u) << "a listed requester is ignored";
    game->RunUntil([&] { return !service->enabled(); }, 600);
    EXPECT_NEAR(Time::timeScale, 0.2f, 1e-5f);
    // An unlisted requester letting go with the list empty after: eases back to 1.
    service->OFF(a);
    service->OFF(b);
    game->RunUntil([&] { return !service->enabled(); }, 6000);
    EXPECT_NEAR(Time::timeScale, 1.0f, 1e-5f);
}

TEST_F(CTimeTest, ResetDuringAnEaseIsOverriddenByTheRunningEase) {
    service->ON(Var::Box(1), 0.5f, 1.0f);
    game->RunFrames(5);
    service->Reset();
    // The reset shows at once, but the ease still runs and writes its own value in the next frame.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    game->RunFrames(1);
    EXPECT_LT(Time::timeScale, 1.0f);
}

TEST_F(CTimeTest, AnEaseOfNoLengthAppliesAtOnce) {
    service->ON(Var::Box(1), 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
    // With length 0 no frame is needed, so the service stays idle.
    EXPECT_FALSE(service->enabled());
}

}  // namespace
