/*
 * Pins the window geometry for each combination of the two collapsible boxes, where true means
 * expanded. Collapsing Ethernet drops 190 to 26 and moves everything below it up by 164.
 * Collapsing DALI drops 192 to 26 and moves the buttons up by 166. With both collapsed the buttons
 * sit at 471 − 164 − 166 = 141.
 */
#include "settings/par_gen_layout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Case {
    bool ethernet, dali;
    ParGenLayout expected;
};

TEST(ParGenLayout, EachCollapseStateGivesItsGeometry) {
    const Case cases[] = {
        {true, true, {190, 266, 192, 471, 512}},
        {false, true, {26, 102, 192, 307, 348}},
        {true, false, {190, 266, 26, 305, 346}},
        {false, false, {26, 102, 26, 141, 182}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parGenLayout(c.ethernet, c.dali), c.expected) << c.ethernet << c.dali;
}

} // namespace
} // namespace corvane
