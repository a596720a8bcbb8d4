/*
 * Checks by address that waits are shared: asking again for an equal length of one kind gives the
 * same object, while another length or the real-time kind gives a different one.
 */
#include "studio/extensions/TimeExtensions.h"

#include <gtest/gtest.h>

TEST(TimeExtensions, OneSharedWaitPerLengthAndKind) {
    const auto& half = TimeExtensions::WaitForSeconds(0.5f);
    EXPECT_EQ(&half, &TimeExtensions::WaitForSeconds(0.5f));
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    EXPECT_NE(&half, &TimeExtensions::WaitForSeconds(0.25f));
    const auto& realHalf = TimeExtensions::WaitForSecondsRealtime(0.5f);
    // The casts let the two addresses be compared even if the kinds are unrelated types.
    EXPECT_NE(static_cast<const void*>(&half), static_cast<const void*>(&realHalf));
    EXPECT_EQ(&realHalf, &TimeExtensions::WaitForSecondsRealtime(0.5f));
    EXPECT_FLOAT_EQ(realHalf.seconds, 0.5f);
    // 0.0f and -0.0f compare equal but differ in their bits.
    EXPECT_EQ(&TimeExtensions::WaitForSeconds(0.0f), &TimeExtensions::WaitForSeconds(-0.0f))
        << "keys equal as floats are one key";
    EXPECT_EQ(&TimeExtensions::WaitForEndOfFrame(), &TimeExtensions::WaitForEndOfFrame());
    EXPECT_EQ(&TimeExtensions::WaitForFixedUpdate(), &TimeExtensions::WaitForFixedUpdate());
}
