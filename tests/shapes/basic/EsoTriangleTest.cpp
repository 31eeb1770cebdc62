/*
 * Checks an isosceles triangle with vertices 1 and 2 at the ends of its base and vertex 3 as its
 * apex. It is built from the apex, one leg, the angle between the legs and Windedness. The tests
 * compare derived values, accepted constraints and drags. The legs have to stay equal, so whatever
 * a drag leaves open moves to restore the symmetry.
 */
#include "Figure.h"

namespace test {
namespace {

const double kApexAngle = 2 * std::atan2(3, 4);

// (4, -3), (4, 3), (0, 0)
const Settings kSixByFour = {{"X3-1", 4, -3}, {"ThetaInt3", kApexAngle}};
// (4, 3), (4, -3), (0, 0)
const Settings kClockwise = With(kSixByFour, {{"X3-1", 4, 3}, {"Windedness", 1}});

TEST(EsoTriangle, ComputesItsVariables) {
  Figure("ESOTRIANGLE", With(kClockwise, {{"X3", 1, 1}}))
    .Expect({{"X2", 5, -2}, {"X1-2L", 6}, {"WH", 6, 4}, {"Area", 12}, {"Perimeter", 16},
      {"ThetaInt2", std::atan2(4, 3)}, {"ThetaInt3", kApexAngle}, {"BBoxTR", 5, 4},
      {"BBoxBL", 1, -2}});
  // An angle beyond half a turn gives the same base and height, and a positive area, as the angle
  // that completes it.
  Figure("ESOTRIANGLE", With(kClockwise, {{"ThetaInt3", 2 * kPi - kApexAngle}}))
    .Expect({{"WH", 6, 4}, {"Area", 12}});
}

TEST(EsoTriangle, TakesTwoConstraintsOrThreeVerticesEndingInTheApex) {
  // Three vertices pass when the apex comes last, and MouseMove passes before them but not after.
  // Vertex 2 may be given by both its coordinates; one alone is too little, and the apex may not
  // be split that way.
  ExpectFree("ESOTRIANGLE", {
                              {"X1 X2 X3", "MouseMove"},
                              {"MouseMove X2Y X1 X2X X3", ""},
                              {"X3 X1 X2", kRefused},
                              {"X1 X2 X3 MouseMove", kRefused},
                              {"X1 X2X X3", kRefused},
                              {"X1 X2 X3X X3Y", kRefused},
                              {"Width Height X3", "X1", "X1-2 X2-3 X3-1L"},
                              {"X1 X1-2 X3", kRefused},
                              {"X1 X3 Height", kRefused},
                              {"Height X2-3L", kRefused},
                              {"X1 X3-1", kRefused},
                            });
}

TEST(EsoTriangle, HoldsWhatIsNotDragged) {
  ExpectHolds("ESOTRIANGLE", {
                               {"X1 MouseMove", "X1 MouseMove X3"},
                               {"MouseMove X1", "MouseMove X1"},
                               {"X2X Width", "X2X X2Y Width X3"},
                               {"X3", "X3"},
                               {"X1-2 X2-3", "X1-2 X2-3 X3"},
                               {"X1-2 MouseMove", "X1-2 MouseMove"},
                               {"Height", "Height X3"},
                             });
}

TEST(EsoTriangle, FollowsItsVertices) {
  // The ends (4, -3) and (4, 5) have their axis at y = 1, so an apex asked for at (-1, 7) lands on
  // (-1, 1). With the mouse on vertex 1, the height of 4 is set off from the new middle (0, 3)
  // towards the old apex, giving (0, -1). With the mouse on the apex, the base keeps its length
  // and its middle (4, 0).
  ExpectDrags("ESOTRIANGLE",
    {
      {"an end is mirrored in the axis", kSixByFour, {{"X1", 5, -1}}, {{"X2", 5, 1}, {"X3", 0, 0}}},
      {"across it, it turns the figure over", kSixByFour, {{"X2", 2, -1}},
        {{"X1", 2, 1}, {"X2", 2, -1}, {"Windedness", 1}}},
      {"both coordinates carry it along", kSixByFour, {{"X2X", 5}, {"X2Y", 5}}, {{"X3", 1, 2}}},
      {"the apex carries it along", kSixByFour, {{"X3", 1, 2}}, {{"X1", 5, -1}, {"X2", 5, 5}}},
      {"of three, the apex gives way", kSixByFour, {{"X1"}, {"X2", 4, 5}, {"X3", -1, 7}},
        {{"X1", 4, -3}, {"X2", 4, 5}, {"X3", -1, 1}}},
      {"the mouse on an end keeps the height", kSixByFour, {{"MouseMove"}, {"X1", -4, 3}},
        {{"X2", 4, 3}, {"X3", 0, -1}, {"Windedness", 1}}},
      {"also when the ends meet", kSixByFour, {{"MouseMove"}, {"X2", 4, -3}},
        {{"X3", 0, -3}, {"ThetaInt3", 0}}},
      {"the mouse on the apex turns the base", kSixByFour, {{"X3", 1, 4}, {"MouseMove"}},
        {{"X1", 1.6, -1.8}, {"X2", 6.4, 1.8}, {"Windedness", 0}}},
      {"across the base it turns the figure over", kClockwise, {{"X3", 6, 0}, {"MouseMove"}},
        {{"X1", 4, 3}, {"X2", 4, -3}, {"Windedness", 0}}},
      {"on the base it flattens it", kClockwise, {{"X3", 4, 0}, {"MouseMove"}},
        {{"X1", 4, 3}, {"ThetaInt3", kPi}, {"Windedness", 1}}},
    });
}

TEST(EsoTriangle, FollowsItsSidesAndSizes) {
  // In the first row the base turns about vertex 1 to run from (4, -3) to (6, -3), and the apex
  // slides along it to (5, 0), so the height becomes 3. Bringing the apex back to the origin puts
  // vertex 1 at (-1, -3). When both legs are given, X3-1 sets the length of 5 and X2-3 just a
  // direction, so vertex 2 is (5, 0).
  ExpectDrags("ESOTRIANGLE",
    {
      {"the base turns about vertex 1", kSixByFour, {{"X1-2", 2, 0}},
        {{"X1", -1, -3}, {"X2", 1, -3}}},
      {"a leg sets the length of both", kSixByFour, {{"X3-1", 0, -10}}, {{"X2", 8, 6}}},
      {"the base with a leg", kSixByFour, {{"X1-2", 0, 8}, {"X2-3", -3, -4}}, {{"X1", 3, -4}}},
      {"an end with its own leg", kSixByFour, {{"X2"}, {"X2-3", -1, -2}},
        {{"X3", 3, 1}, {"X1", 4, -1}}},
      {"an end with the other leg", kSixByFour, {{"X2"}, {"X3-1", 10, 0}},
        {{"X3", -4, -3}, {"X1", 6, -3}}},
      // The apex moves along the base to stand over its middle, (4, 1).
      {"the base leads over an end", kSixByFour, {{"X1"}, {"X1-2", 0, 8}},
        {{"X1", 4, -3}, {"X2", 4, 5}, {"X3", 0, 1}}},
      {"both legs with the held apex: the leaving one leads", kSixByFour,
        {{"X2-3", -3, 0}, {"X3-1", 0, -5}}, {{"X1", 0, -5}, {"X2", 5, 0}, {"X3", 0, 0}}},
      {"the width keeps the height", kClockwise, {{"Width", 2}}, {{"X1", 4, 1}, {"X2", 4, -1}}},
      {"both sizes in either order", kSixByFour, {{"Height", 3}, {"Width", 8}},
        {{"X1", 3, -4}, {"WH", 8, 3}}},
      {"a height from an end", kClockwise, {{"X1"}, {"Height", 1}}, {{"X3", 3, 0}, {"X2", 4, -3}}},
    });
}

TEST(EsoTriangle, LeavesAFlatState) {
  const Settings straight = {{"X3", 10, 10}, {"X3-1", 4, 0}, {"ThetaInt3", kPi}};
  // At an angle of 0 both ends lie on (4, 0) and the base has no direction of its own. It opens
  // square to the legs, 3 to each side, and Windedness decides which end goes up.
  ExpectDrags("ESOTRIANGLE",
    {
      {"a straight angle has an axis", straight, {{"X1"}}, {{"X2", 6, 10}, {"Windedness", 0}}},
      {"a new part is drawn", {}, {{"X1", 4, 3}, {"X2", 4, -3}},
        {{"Windedness", 1}, {"ThetaInt3", kApexAngle}}},
      {"a closed base keeps its direction", {{"X3-1", 4, 0}, {"Windedness", 1}}, {{"X1-2L", 6}},
        {{"X1", 4, 3}, {"X2", 4, -3}}},
      {"closed legs open about themselves", {{"X3-1", 4, 0}}, {{"Width", 6}},
        {{"X1", 4, -3}, {"X2", 4, 3}}},
    });
}

}  // namespace
}  // namespace test
