/*
 * Feeds the controller reader JSON in which a parameter type and a condition mode are numbers
 * instead of names. The parameter or transition that holds the number is dropped with one log
 * line, and the rest of the controller still loads.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(AnimatorController, AParameterTypeOrConditionModeGivenByNumberIsRefusedLikeAnUnknownName) {
    LogCapture log;
    const auto controller = AnimatorController::Read(nlohmann::json::parse(R"({
        "states": [{"name": "Idle"}, {"name": "Run"}],
        "parameters": [{"name": "Go", "type": "bool"}, {"name": "Speed", "type": 2}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": 0}]},
                        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Go", "mode": "ifNot"}]}]})"),
                                                     "Walker.controller.json");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->parameters.size(), 1u);
    EXPECT_EQ(controller->parameters[0].name, "Go");
    // Idle -> Run went with its refused condition, so index 0 is now Run -> Idle. The assertion
    // stops the test before the next line could index an empty list.
    ASSERT_EQ(controller->transitions.size(), 1u);
    EXPECT_EQ(controller->transitions[0].conditions[0].mode, AnimatorConditionMode::IfNot);
    EXPECT_EQ(log.Count("[Walker.controller.json] parameter [Speed] has the unknown type [2]; skipped"), 1);
    EXPECT_EQ(log.Count("[Walker.controller.json] transition [Idle -> Run] has the unknown condition mode [0]"), 1);
}

}  // namespace
