/*
 * Checks a parallelogram that is given by vertex 1 and the sides 1-2 and 4-1, six numbers in all,
 * with vertex 3 following as X2 + X4 - X1. Values are compared first, then the accepted
 * combinations of variables, the held ones, and the results of drags. X4-1 points from vertex 4 to
 * vertex 1, so vertex 4 lies at X1 minus that vector. Windedness is a setting of its own and may
 * disagree with the order of the corners.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (2, 0), (3, 1), (1, 1)
const Settings kSlanted = {{"X1-2", 2, 0}, {"X4-1", -1, -1}};
// (0, 0), (4, 0), (4, 2), (0, 2)
const Settings kUpright = {{"X1-2", 4, 0}, {"X4-1", 0, -2}};
// (0, 0), (4, 0), (2, 0), (-2, 0)
const Settings kFlat = {{"X1-2", 4, 0}, {"X4-1", 2, 0}};

TEST(Pgram, ComputesItsVariables) {
  const Figure figure("PGRAM", kSlanted);
  EXPECT_EQ(figure.Handles(), "X1 Xpi X4-1 X1-2 SR PivotLine Windedness");
  // Width is the length of the base and height the distance square to it, here 2 and 1. The
  // slanted side is √2 long, so it counts in the perimeter but not in the area.
  figure.Expect({{"X3", 3, 1}, {"X4", 1, 1}, {"XM", 1.5, 0.5}, {"X2-3", 1, 1}, {"X2-4", -1, 1},
    {"WH", 2, 1}, {"Area", 2}, {"Perimeter", 4 + 2 * std::sqrt(2)}, {"ThetaInt3", kPi / 4},
    {"ThetaInt4", 3 * kPi / 4}, {"BBoxTR", 3, 1}});
  // The same corners with the other winding have the same place, but the angles are measured on
  // the other side: 2π - π/4 = 7π/4 and 2π - 3π/4 = 5π/4.
  Figure("PGRAM", With(kSlanted, {{"Windedness", 1}}))
    .Expect({{"X3", 3, 1}, {"ThetaInt1", 7 * kPi / 4}, {"ThetaInt2", 5 * kPi / 4}});
  Figure("PGRAM").Expect({{"WH", 0, 0}, {"ThetaInt1", kPi}, {"ThetaInt2", 0}});
}

TEST(Pgram, RefusesWhatIsDetermined) {
  // Opposite sides are the same vector reversed, so X1-2 rules out X3-4 and even its length. X1
  // with X2-3 likewise fixes X4, whereas X1 with X3 leaves one more corner or side to choose.
  ExpectFree("PGRAM", {
                        {"X1-2", "X2-3 X3", "X3-4 X3-4L WH Width Height"},
                        {"X1 X2-3", "X2 X3 X1-2", "X4 X4X X4-1 WH Height"},
                        {"X4-1L X3", "X1 X4-1T", "X2 X2-3"},
                        {"X1 X3", "X2 X1-2", "WH Width Height"},
                        {"X1X Width", "X1Y Height", "X2 X3Y X4 X2-3"},
                        {"X1 X2-3 X4", kRefused},
                        {"X1-2 X3-4", kRefused},
                        {"WH X1 X2", kRefused},
                        {"X2-3X Height", kRefused},
                      });
}

TEST(Pgram, HoldsWhatIsNotDragged) {
  // A lone corner brings in MouseMove rather than its opposite corner. Two corners of a side bring
  // in XM, and a side with one of its ends brings in the corner opposite that end, as X1 with X1-2
  // holds X3.
  ExpectHolds("PGRAM", {
                         {"X1", "X1 MouseMove"},
                         {"X1 X2", "X1 X2 XM"},
                         {"X1 X1-2", "X1 X1-2 X3"},
                         {"X2-3 X2", "X2-3 X2 X1"},
                         {"X3 X3-4", "X3 X3-4 X1"},
                         {"X4-1 X4", "X4-1 X4 X2"},
                         {"X3 X3-4", "X3 X3-4 X1"},
                         {"X4 X4-1", "X4 X4-1 X2"},
                         {"MouseMove X1X X3-4", "MouseMove X1X X1Y X3-4 X3"},
                         {"X1-2", "X1-2 X4-1 X1"},
                         {"X3-4T", "X3-4T X3-4L X2-3 X3"},
                         {"X1-2 MouseMove", "X1-2 MouseMove"},
                         {"X3-4 X4-1", "X3-4 X4-1 X4"},
                         {"X2-3L MouseMove X1-2", "X2-3L X2-3T MouseMove X1-2 X2"},
                         {"X1-2X X1-2Y", "X1-2X X1-2Y X1-2X X2"},
                         {"Width", "Width X1 Height"},
                         {"X2 WH", "X2 WH"},
                       });
}

TEST(Pgram, FollowsItsCorners) {
  // A corner dragged against its opposite keeps both side directions, so the new diagonal is split
  // into them. With X3 at (1, -1) the diagonal is 2 · (1, 0) - 1 · (1, 1): the base stays 2 long
  // and the slanted side is reversed, which turns the figure over. A flat figure has parallel
  // sides that cannot span a diagonal, so it is moved as a whole. When two neighbouring corners
  // turn the figure, the side between them takes the new length and the other side keeps its own.
  ExpectDrags("PGRAM",
    {
      {"a corner against its opposite", kSlanted, {{"X1", 1, 0}}, {{"X1-2", 1, 0}, {"X3", 3, 1}}},
      {"the other diagonal", kSlanted, {{"X4", 1, 2}},
        {{"X1", -1, 0}, {"X2", 2, 0}, {"X4-1", -2, -2}}},
      {"past its opposite it turns the figure over", kSlanted, {{"X3", 1, -1}},
        {{"X2", 2, 0}, {"X4", -1, -1}, {"Windedness", 1}}},
      {"a side that vanishes keeps its direction", kSlanted, {{"X3", 2, 2}},
        {{"X1-2", 1e-6, 0}, {"X4-1", -2, -2}}},
      {"a flat figure is carried along", kFlat, {{"X3", 5, 5}}, {{"X1", 3, 5}, {"X1-2", 4, 0}}},
      {"and so is any by both coordinates", kUpright, {{"X2X", 5}, {"X2Y", 1}}, {{"X1", 1, 1}}},
      {"but those of vertex 3 turn it about vertex 4", kUpright, {{"X3X", 0}, {"X3Y", 5}},
        {{"X4", 0, 2}, {"X1", 2, 2}}},
      {"two corners of the base turn it", kSlanted, {{"X1"}, {"X2", 0, 2}}, {{"X4-1", 1, -1}}},
      {"as do those of a slanted side", kSlanted, {{"X2"}, {"X3", 0, 2}},
        {{"X1", 2, -2}, {"X4", 0, 0}}},
      {"two opposite corners stretch it", kSlanted, {{"X2", 3, 0}, {"X4", 2, 2}},
        {{"X1", 0, 0}, {"X3", 5, 2}}},
      {"three corners give the fourth", kSlanted, {{"X2", 5, 1}, {"X3", 4, 4}, {"X4"}},
        {{"X1", 2, -2}}},
      {"coordinates with a neighbour", kSlanted, {{"X1X"}, {"X1Y"}, {"X4", 0, 3}},
        {{"X4", 0, 3}, {"X2", 2, 0}}},
      {"and with the opposite corner", kSlanted, {{"X2X"}, {"X2Y"}, {"X4", 0, 3}},
        {{"X4", 0, 3}, {"X2", 2, 0}, {"X4-1", -1, -1}}},
    });
}

TEST(Pgram, FollowsItsSidesAndSizes) {
  // A height scales the slanted side without turning it: from height 1 to 2, (1, 1) becomes (2, 2)
  // and X3 lands on (4, 2). In a flat figure that side lies along the base, so a new width leaves
  // it as it was. A side given with its corner leaves the far corner alone: X1 and X1-2 (3, -1)
  // keep X3 at (3, 1), so X4 becomes (0, 2).
  ExpectDrags("PGRAM",
    {
      {"a side shears it", kSlanted, {{"X2-3", 0, 3}}, {{"X1", 0, 0}, {"X3", 2, 3}}},
      {"out of a flat figure", kFlat, {{"X2-3", 0, -3}}, {{"X3", 4, -3}, {"Windedness", 1}}},
      {"into one", With(kFlat, {{"X4-1", 0, 2}, {"Windedness", 1}}), {{"X2-3", 1, 0}},
        {{"X3", 5, 0}, {"Windedness", 1}}},
      {"two sides keep their corner", kSlanted, {{"X3-4", -3, 0}, {"X4-1", 0, -2}},
        {{"X4", 1, 1}, {"X2", 4, -1}}},
      {"the base from its corner", kSlanted, {{"X1"}, {"X1-2", 3, -1}},
        {{"X3", 3, 1}, {"X4", 0, 2}}},
      {"the back from its corner", kSlanted, {{"X4"}, {"X4-1", 0, -3}},
        {{"X2", 2, 0}, {"X1", 1, -2}}},
      {"a width keeps the height", kSlanted, {{"Width", 5}}, {{"X3", 6, 1}}},
      {"a height keeps the slant", kSlanted, {{"Height", 2}}, {{"X3", 4, 2}}},
      {"a flat figure has no height to keep", kFlat, {{"Width", 6}},
        {{"X1-2", 6, 0}, {"X4-1", 2, 0}}},
      {"the mouse does not undo a size", kUpright, {{"MouseMove"}, {"Height", 3}}, {{"WH", 4, 3}}},
      {"nor does a corner", kSlanted, {{"X3X"}, {"X3Y"}, {"WH", 4, 2}}, {{"X1", -3, -1}}},
    });
}

}  // namespace
}  // namespace test
