/*
 * Checks which pages the publishing service opens with and without a network, and how it builds
 * its release date. Opened addresses are read back from the simulated device, so no browser is
 * involved. The "Shell" scene supplies the service instance and the "Internet" dialog, whose
 * active state shows whether a request was turned down.
 */
#include "studio/services/PublishManager.h"

#include "platform/device/Device.h"
#include "tests/studio/ui/StudioLibScene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class PublishManagerTest : public StudioLibTest {
protected:
    void SetUp() override {
        StudioLibTest::SetUp();
        Load("Shell");
        ASSERT_TRUE(PublishManager::Instance);
    }
};

TEST_F(PublishManagerTest, SocialPagesNeedTheNetworkAndStorePagesDoNot) {
    struct Case {
        const char* name;
        bool (*open)();
        const char* page;
    };
    const Case cases[] = {{"Facebook", &PublishManager::OpenFacebookPage, PublishManager::FacebookPage},
                          {"Instagram", &PublishManager::OpenInstagramPage, PublishManager::InstagramPage},
                          {"Twitter", &PublishManager::OpenTwitterPage, PublishManager::TwitterPage}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row leaves the device unreachable and one address recorded. The reset has to undo
        // both, or the next row's first opening would fail.
        Device::Reset();
        Find("Internet").SetActive(false);
        EXPECT_TRUE(row.open());
        EXPECT_THAT(Device::OpenedUrls(), ElementsAre(row.page));
        EXPECT_FALSE(Find("Internet").activeSelf());

        Device::SetReachability(NetworkReachability::NotReachable);
        EXPECT_FALSE(row.open());
        // The count stays at one because the refused request records no address.
        EXPECT_EQ(Device::OpenedUrls().size(), 1u);
        EXPECT_TRUE(Find("Internet").activeSelf()) << "the no-internet dialog instead";
    }
    // The network is still off from the last row. The policy page adds no address here, while the
    // product and store pages are opened all the same.
    PublishManager::OpenPolicyPage();
    EXPECT_EQ(Device::OpenedUrls().size(), 1u);
    PublishManager::OpenProductPage();
    PublishManager::OpenDeveloperStore();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre(PublishManager::TwitterPage,
                                                  "https://play.google.com/store/apps/details?id=com.quillfern.sniper",
                                                  PublishManager::AndroidDeveloperStore));
}

TEST_F(PublishManagerTest, TheReleaseDateIsBuiltFromItsParts) {
    const std::time_t release = PublishManager::ReleaseDate();
    // The result is copied because localtime returns a pointer to storage that later calls may
    // overwrite.
    const std::tm local = *std::localtime(&release);
    // tm_year counts from 1900 and tm_mon from 0, so the raw values are 121 and 2.
    EXPECT_EQ(local.tm_year + 1900, 2021);
    EXPECT_EQ(local.tm_mon + 1, 3);
    EXPECT_EQ(local.tm_mday, 5);
    EXPECT_EQ(local.tm_hour, 14);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_EQ(PublishManager::Domain(), "https://www.quillfern.com");
}

}  // namespace
