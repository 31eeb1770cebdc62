/*
 * Checks a rhombus that is stored as vertex 1, the base vector and the direction of side 4-1,
 * whose length is that of the base. Because the sides share one length, a drag must change either
 * the angles or the size of the whole figure. The tests go from computed values over permitted and
 * held variables to drags of corners, sides and sizes, and end with sides slid by the mouse.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (5, 0), (8, 4), (3, 4)
const Settings kLeaning = {{"X1-2", 5, 0}, {"X4-1T", std::atan2(-4, -3)}};
// (0, 0), (4, -3), (8, 0), (4, 3)
const Settings kDiamond = {{"X1-2", 4, -3}, {"X4-1T", std::atan2(-3, -4)}};
// (0, 0), (4, 3), (8, 0), (4, -3)
const Settings kClockwise = {{"X1-2", 4, 3}, {"X4-1T", std::atan2(3, -4)}, {"Windedness", 1}};

TEST(Rhombus, ComputesItsVariables) {
  const Figure figure("RHOMBUS", kLeaning);
  EXPECT_EQ(figure.Handles(), "X1 Xpi X4-1T X1-2 SR PivotLine Windedness");
  // Width is the side length and height the distance between base and top, not the diagonals as in
  // a kite. Side 4-1 runs along (-3, -4), so X4 is at (3, 4), 4 above the base, and the area is 5
  // · 4.
  figure.Expect({{"X3", 8, 4}, {"X4", 3, 4}, {"X2-3L", 5}, {"WH", 5, 4}, {"Area", 20},
    {"Perimeter", 20}, {"ThetaInt1", std::atan2(4, 3)}, {"ThetaInt2", std::atan2(4, -3)}});
  Figure("RHOMBUS", kClockwise).Expect({{"Area", 24}, {"ThetaInt3", 2 * std::atan2(3, 4)}});
}

TEST(Rhombus, RefusesWhatIsDetermined) {
  // Two corners of a side fix its length and direction, leaving only one angle open, so X1, X2 and
  // X3 are refused together, unlike in a rectangle. A given X2-3L also rules out X1-2, which would
  // state the common length again.
  ExpectFree("RHOMBUS", {
                          {"", "Width Height X4-1T", "WH X1-3 X2-4L"},
                          // Sizes keep the angles, so one size leaves no room for the other.
                          {"Width", "X3", "Height X1-2 X2-3 X4-1T"},
                          {"Height", "X3", "Width"},
                          {"Width Height", kRefused},
                          {"X2-3L", "X2-3T X1", "Width Height X1-2"},
                          {"Width X2-3", kRefused},
                          {"X1 X2 X3", kRefused},
                        });
}

TEST(Rhombus, HoldsWhatIsNotDragged) {
  ExpectHolds("RHOMBUS", {
                           {"X4X", "X4X X4Y X2"},
                           {"X1 MouseMove", "X1 MouseMove"},
                           {"X3-4L", "X3-4L X3-4T X3"},
                           {"X1-2 MouseMove", "X1-2 MouseMove"},
                           {"Height", "Height X1"},
                           {"X2 Width", "X2 Width"},
                         });
}

TEST(Rhombus, FollowsItsCorners) {
  // Without the mouse the side length 5 is kept. With X3 at (6, 0) half the diagonal is 3, so the
  // other half is √(25 - 9) = 4 and the wings stand at (3, -4) and (3, 4). A diagonal of 12 is
  // longer than two sides, so the figure lies flat and its sides grow to 6. With the mouse the
  // other diagonal keeps its length instead, and the sides change.
  ExpectDrags("RHOMBUS",
    {
      {"a corner folds it", kDiamond, {{"X3", 6, 0}}, {{"X1", 0, 0}, {"X2", 3, -4}, {"X4", 3, 4}}},
      {"in its own winding", kClockwise, {{"X1", 2, 0}}, {{"X2", 5, 4}, {"X3", 8, 0}}},
      {"the other diagonal", kDiamond, {{"X4", 4, 5}}, {{"X1", 1, 1}, {"X2", 4, -3}, {"X3", 7, 1}}},
      {"clockwise", kClockwise, {{"X2", 4, 5}}, {{"X1", 1, 1}, {"X4", 4, -3}}},
      {"out of reach it lies flat", kClockwise, {{"X3", 12, 0}},
        {{"X2", 6, 0}, {"X4", 6, 0}, {"Windedness", 1}}},
      {"the mouse pulls a diagonal", kDiamond, {{"X3", 0, 4}, {"MouseMove"}},
        {{"X1", 0, 0}, {"X2", 3, 2}, {"X4", -3, 2}}},
      {"past the opposite corner it turns over", kDiamond, {{"X2", 4, 5}, {"MouseMove"}},
        {{"X1", 0, 4}, {"X3", 8, 4}, {"X4", 4, 3}, {"Windedness", 1}}},
      {"both coordinates carry it along", kLeaning, {{"X3X", 9}, {"X3Y", 6}}, {{"X1", 1, 2}}},
      {"two corners of a side keep the angles", kLeaning, {{"X3"}, {"X4", 8, -6}},
        {{"X1", 16, -12}, {"X2", 16, -2}}},
      {"also those of the back", kLeaning, {{"X1"}, {"X4", -4, 3}}, {{"X2", 0, 5}}},
    });
}

TEST(Rhombus, FollowsItsSidesAndSizes) {
  // A size scales the figure at fixed angles. The clockwise one is 24 / 5 = 4.8 high, so a height
  // of 9.6 doubles it and X3 goes to (16, 0). A flat figure has no height to scale, and the
  // request leaves it as it was. When the base swings alone, the back keeps its direction and
  // takes the new length: (3, 4) becomes (6, 8).
  ExpectDrags("RHOMBUS",
    {
      {"a side keeps the angles", kLeaning, {{"X1-2", 0, 10}}, {{"X1", 0, 0}, {"X4", -8, 6}}},
      {"and its start", kLeaning, {{"X2-3L", 10}}, {{"X2", 5, 0}, {"X1", -5, 0}}},
      {"a side of no length keeps its direction", kDiamond, {{"X1-2", 0, 0}},
        {{"X1-2", 0.8e-6, -0.6e-6}, {"X4", 0.8e-6, 0.6e-6}}},
      {"with no corner the base swings alone", kLeaning, {{"X3-4", 0, -10}, {"MouseMove"}},
        {{"X2", 0, 10}, {"X4", 6, 8}, {"Windedness", 1}}},
      {"and so does the back", kLeaning, {{"X4-1X", 0}, {"X4-1Y", -2}},
        {{"X2", 2, 0}, {"X4-1", 0, -2}}},
      {"a height", kClockwise, {{"Height", 9.6}}, {{"X1", 0, 0}, {"X3", 16, 0}}},
      {"a flat figure can take none", {{"X1-2", 4, 0}}, {{"Height", 3}}, {{"WH", 4, 0}}},
      {"the mouse does not undo a width", kLeaning, {{"X1"}, {"Width", 10}, {"MouseMove"}},
        {{"X3", 16, 8}}},
      {"or a height", kLeaning, {{"X4"}, {"Height", 8}, {"MouseMove"}}, {{"X1", -3, -4}}},
    });
}

// Each side slides until the figure is twice its size; the middle of the opposite side stays.
TEST(Rhombus, SlidesASideWithTheMouse) {
  // For the base, the top's middle (5.5, 4) stays. A base at y = -4 is 8 below the top instead of
  // 4, so the side length becomes 10, X3 goes to (10.5, 4), X4 to (0.5, 4), and X1 to (0.5, 4) -
  // (6, 8) = (-5.5, -4). A side slid onto its opposite leaves no size, and 1e-6 keeps both
  // directions.
  ExpectDrags("RHOMBUS",
    {
      {"the base", kLeaning, {{"X1", -3, -4}, {"X1-2"}, {"MouseMove"}},
        {{"X3", 10.5, 4}, {"X1", -5.5, -4}}},
      {"the right side", kLeaning, {{"X2", 10, 7}, {"X2-3"}, {"MouseMove"}},
        {{"X1", -1.5, -2}, {"X3", 14.5, 6}}},
      {"the top", kLeaning, {{"X3", 11, 8}, {"X3-4"}, {"MouseMove"}},
        {{"X1", -2.5, 0}, {"X3", 13.5, 8}}},
      {"the back", kLeaning, {{"X4", -2, 1}, {"X4-1"}, {"MouseMove"}},
        {{"X2", 3.5, -2}, {"X4", -0.5, 6}}},
      {"onto its opposite, it keeps the directions", kLeaning,
        {{"X2", 0, 0}, {"X2-3"}, {"MouseMove"}}, {{"X1-2", 1e-6, 0}, {"X2-3", 0.6e-6, 0.8e-6}}},
    });
}

}  // namespace
}  // namespace test
