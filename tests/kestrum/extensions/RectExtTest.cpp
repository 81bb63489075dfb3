/*
 * Checks the overlap test for rectangles given by centre, width and height, with each case run in
 * both argument orders.
 */
#include "kestrum/extensions/RectExt.h"

#include <gtest/gtest.h>

using Platform::Rect;

TEST(RectExtTest, IntersectsReadsRectanglesFromTheirCentre) {
    struct Case {
        Rect r1, r2;
        bool expected;
    };
    // Rectangles meet when, on both axes, the centres are no farther apart than half the summed
    // sizes. For heights of 1 and 1 that limit is 1, so 1.2 misses and 0.9 hits.
    for (const Case& c : {
             Case{{0, 0, 2, 2}, {2, 0, 2, 2}, true},      // edges touch
             Case{{0, 0, 2, 2}, {2.01f, 0, 2, 2}, false},
             Case{{0, 0, 2, 2}, {-2, 0, 2, 2}, true},
             Case{{0, 0, 2, 2}, {0, 2.01f, 2, 2}, false},
             Case{{0, 0, 2, 2}, {0, -2.01f, 2, 2}, false},
             Case{{0, 0, 2, 2}, {2, 2, 2, 2}, true},      // corners touch
             Case{{0, 0, 10, 10}, {1, 1, 1, 1}, true},    // one inside the other
             Case{{0, 0, 4, 1}, {1.5f, 1.2f, 1, 1}, false},
             Case{{0, 0, 4, 1}, {1.5f, 0.9f, 1, 1}, true},
         }) {
        EXPECT_EQ(Kestrum::RectExt::Intersects(c.r1, c.r2), c.expected)
            << "(" << c.r2.x << ", " << c.r2.y << ") against (" << c.r1.x << ", " << c.r1.y << ")";
        EXPECT_EQ(Kestrum::RectExt::Intersects(c.r2, c.r1), c.expected) << "swapped";
    }
}
