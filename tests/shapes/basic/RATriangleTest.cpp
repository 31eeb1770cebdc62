/*
 * Checks a right triangle with its right angle at vertex 1. One leg is the vector X1-2, the other
 * a length square to it on the side that Windedness picks. The tests compare derived values, then
 * drag vertices, sides and sizes, and end with flat triangles and the mouse. Whatever is dragged,
 * the angle at vertex 1 has to stay right.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (4, 0), (0, 3)
const Settings kFourByThree = {{"X1-2", 4, 0}, {"X3-1L", 3}};
const Settings kClockwise = With(kFourByThree, {{"Windedness", 1}});
const Settings kFlat = {{"X1-2", 4, 0}};

TEST(RATriangle, ComputesItsVariables) {
  const Figure triangle("RATRIANGLE", kFourByThree);
  EXPECT_EQ(triangle.Handles(), "X1 Xpi X3-1L X1-2 SR PivotLine Windedness");
  const Settings angles = {
    {"ThetaInt1", kPi / 2}, {"ThetaInt2", std::atan2(3, 4)}, {"ThetaInt3", std::atan2(4, 3)}};
  triangle.Expect(With(
    angles, {{"X3", 0, 3}, {"XM", 4.0 / 3, 1}, {"X2-3", -4, 3}, {"X3-1", 0, -3}, {"X1-3", 0, 3},
              {"WH", 4, 3}, {"Area", 6}, {"Perimeter", 12}, {"BBoxTR", 4, 3}}));
  Figure("RATRIANGLE", kClockwise).Expect(With(angles, {{"X3", 0, -3}, {"BBoxBL", 0, -3}}));
  // A second leg of no length still has a direction, square to X1-2, so the right angle stays
  // defined.
  Figure("RATRIANGLE", kFlat).Expect({{"X3-1T", -kPi / 2}, {"ThetaInt1", kPi / 2}});
}

TEST(RATriangle, HoldsWhatIsNotDragged) {
  // MouseMove after X1 also holds the hypotenuse, but before X1 it adds nothing. X1-3 has a value,
  // yet it cannot be held.
  ExpectHolds("RATRIANGLE", {
                              {"X1 MouseMove", "X1 MouseMove X2-3"},
                              {"MouseMove X1", "MouseMove X1"},
                              {"X2X", "X2X X2Y X3"},
                              {"X3", "X3 X2"},
                              {"X2-3", "X2-3 X2"},
                              {"X3-1L", "X3-1L X3-1T X1"},
                              {"X1-2 MouseMove", "X1-2 MouseMove"},
                              {"Height", "Height X1"},
                              {"X2 WH", "X2 WH"},
                              {"Width X2-3L", kRefused},
                              {"X1-3", kRefused},
                            });
}

TEST(RATriangle, FollowsItsVertices) {
  // Vertex 1 is the corner between the ends of the hypotenuse, in the directions of the legs: X2
  // (6, 1) and X3 (0, 3) give (0, 1). The pivot goes to the mean of the vertices, here (2, 5/3).
  ExpectDrags("RATRIANGLE",
    {
      {"the right angle carries it", kFourByThree, {{"X1", 1, 1}}, {{"X2", 5, 1}, {"X3", 1, 4}}},
      {"one end of the hypotenuse against the other", kFourByThree, {{"X2", 6, 1}},
        {{"X1", 0, 1}, {"X3", 0, 3}, {"Xpi", 2, 5.0 / 3}}},
      {"past the other it turns the figure over", kClockwise, {{"X3", 1, 2}},
        {{"X1", 1, 0}, {"X3", 1, 2}, {"Windedness", 0}}},
      {"a new part is drawn", {}, {{"X3", 0, 3}}, {{"X3", 0, 3}}},
      {"the ends of the first leg", kFourByThree, {{"X1"}, {"X2", 0, 2}}, {{"X3", -3, 0}}},
      {"of the second", kFourByThree, {{"X1"}, {"X3", 2, 0}}, {{"X2", 0, -4}}},
      {"which keeps a sliver", kFourByThree, {{"X1"}, {"X3", 0, 0}},
        {{"X2", 4, 0}, {"X3", 0, 1e-6}}},
      {"both coordinates carry it along", kFourByThree, {{"X3X", 1}, {"X3Y", 1}}, {{"X1", 1, -2}}},
    });
}

TEST(RATriangle, FollowsItsSidesAndSizes) {
  // With X2 held at (4, 0), X3-1 (1, 0) puts vertex 3 to the left of vertex 1. The windedness then
  // wants vertex 2 above vertex 1 by the old length of 4, so vertex 1 is (4, -4).
  ExpectDrags("RATRIANGLE",
    {
      {"a leg turns it about the right angle", kFourByThree, {{"X1-2X", -2}, {"X1-2Y", 0}},
        {{"X3", 0, -3}, {"Windedness", 0}}},
      {"so does the other", kFourByThree, {{"X3-1X", 5}, {"X3-1Y", 0}},
        {{"X3", -5, 0}, {"X2", 0, 4}}},
      {"the hypotenuse keeps its start", kFourByThree, {{"X2-3X", -1}, {"X2-3Y", -2}},
        {{"X1", 3, 0}, {"X2", 4, 0}, {"X3", 3, -2}, {"Windedness", 1}}},
      {"or a given end", kFourByThree, {{"X3"}, {"X2-3L", 10}}, {{"X1", 0, -3}, {"X2", 8, -3}}},
      {"or the right angle", kFourByThree, {{"X1"}, {"X2-3L", 10}}, {{"X2", 8, 0}, {"X3", 0, 6}}},
      {"a vertex with the far leg", kFourByThree, {{"X2"}, {"X3-1", 1, 0}},
        {{"X1", 4, -4}, {"X3", 3, -4}}},
      {"sizes keep a given vertex", kFourByThree, {{"X2"}, {"WH", 1, 2}},
        {{"X1", 3, 0}, {"X3", 3, 2}}},
    });
}

TEST(RATriangle, KeepsItsBearingsWhenFlat) {
  ExpectDrags(
    "RATRIANGLE", {
                    {"it grows across", kFlat, {{"X3-1L", 3}}, {{"X2", 4, 0}, {"X3", 0, 3}}},
                    {"to either side", kFlat, {{"X3", 0, -3}}, {{"X3", 0, -3}, {"Windedness", 1}}},
                  });
  // Rounding decides neither its windedness nor whether it can be turned.
  for (int i = -30; i <= 30; ++i) {
    // From -3.0 to 3.0 the angles stay within half a turn either way, so they read back unwrapped.
    const double angle = i / 10.0;
    Figure flat("RATRIANGLE", With(kFlat, {{"X1", 0.1, 0.7}}));
    EXPECT_OK(flat.Drive({{"X3-1T", angle}}));
    flat.Expect({{"X3-1T", angle}});
    // The leg goes back to no length, so that dragging X2 to where it already is starts from a
    // flat triangle and must not turn it over.
    flat.Set({{"X3-1L", 0}});
    EXPECT_OK(flat.Drive({{"X2"}}));
    flat.Expect({{"Windedness", 0}});
  }
}

TEST(RATriangle, FollowsTheMouse) {
  // The middle of the hypotenuse stays put. Vertex 1 at (5, -2.5) is 5 away from it instead of
  // 2.5, so the triangle is doubled as well as turned. In the last row the held hypotenuse keeps
  // its vector, and the whole triangle moves by (1, 1).
  ExpectDrags("RATRIANGLE",
    {
      {"the right angle spins it about (2, 1.5)", kFourByThree, {{"MouseMove"}, {"X1", 5, -2.5}},
        {{"X2", 5, 5.5}, {"X3", -1, -2.5}}},
      {"half a turn does not turn it over", kFourByThree, {{"MouseMove"}, {"X1", 4, 3}},
        {{"X2", 0, 3}, {"X3", 4, 0}, {"Windedness", 0}}},
      {"a point just moves", {}, {{"MouseMove"}, {"X1", 4, 3}}, {{"X2", 4, 3}, {"X3", 4, 3}}},
      {"an end of the hypotenuse leaves the other", kFourByThree, {{"MouseMove"}, {"X3", 1, 5}},
        {{"X1", 1, 0}, {"X2", 4, 0}, {"X3", 1, 5}}},
      {"after the right angle it holds the hypotenuse, which leads", kFourByThree,
        {{"X1", 1, 1}, {"MouseMove"}}, {{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 1, 4}}},
    });
}

}  // namespace
}  // namespace test
