/*
 * Checks which position texts are accepted as a place for a marker, and that a refusal names the
 * marker.
 */
#include "anatomy/marks/MarkPin.h"

#include <gmock/gmock.h>

namespace soma::anatomy {
namespace {

TEST(MarkPlace, IsRefusedWhereNoPinCouldStand) {
    // 999 passes and 1000.5 does not, so the bound for a coordinate lies between them; brackets
    // around the three numbers are allowed.
    const std::pair<const char*, bool> cases[] = {
        {"0.5,-1,999", true},  {"(1,2,3)", true},  {"1e30,0,0", false},
        {"0,0,1000.5", false}, {"nan,0,0", false}, {"0,x", false},
    };
    for (const auto& [position, isPlaced] : cases) {
        const auto place = MarkPlace::Of({.Id = "m", .Position = position, .Forward = "0,0,1"});
        EXPECT_EQ(place.has_value(), isPlaced) << position;
        if (!place)
            EXPECT_THAT(place.error(), testing::HasSubstr("Marker \"m\"")) << position;
    }
}

} // namespace
} // namespace soma::anatomy
