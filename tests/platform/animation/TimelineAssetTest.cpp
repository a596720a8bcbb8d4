/*
 * Reads a timeline in which one track's type is a number. That track is dropped with one log line,
 * and the track beside it still loads.
 */
#include "platform/animation/TimelineAsset.h"

#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(TimelineAsset, ATrackTypeGivenByNumberIsRefusedLikeAnUnknownName) {
    LogCapture log;
    const auto timeline = TimelineAsset::Read(nlohmann::json::parse(R"({"tracks": [
        {"name": "Flash", "type": 0, "clips": [{"start": 0, "duration": 1}]},
        {"name": "Signals", "type": "marker"}]})"),
                                              "Strike.timeline.json");
    ASSERT_NE(timeline, nullptr);
    // Asserted, so the test stops here before the next line reads index 0.
    ASSERT_EQ(timeline->GetOutputTracks().size(), 1u);
    EXPECT_EQ(timeline->GetOutputTracks()[0]->name, "Signals");
    EXPECT_EQ(log.Count("[Strike.timeline.json] track [Flash] has the unknown type [0]; skipped"), 1);
}

}  // namespace
