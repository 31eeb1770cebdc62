// What the trapezium has in common with the parallel lines is tested with them.
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (4, 0), (3, 1), (1, 1)
const Settings kIsosceles = {{"X1-2", 4, 0}, {"X4-1", -1, -1}, {"X3-4L", 2}};
// (0, 0), (4, 0), (2, 2), (0, 2)
const Settings kRightAngled = With(kIsosceles, {{"X4-1", 0, -2}});

TEST(Trapezium, RescalesByArea) {
  // The area grows fourfold, from 6 to 24, so lengths double and vertex 3 goes from (2, 2) to (4,
  // 4).
  ExpectDrags("TRAPEZIUM", {{"from 6", kRightAngled, {{"Area", 24}}, {{"X3", 4, 4}}}});
}

TEST(Trapezium, HoldsTheFarSideEvenUnderTheMouse) {
  // For PLINES the same drag of X2 by mouse holds neither X3 nor X4.
  ExpectHolds("TRAPEZIUM", {{"X2 MouseMove", "X2 MouseMove X3 X4"}, {"X1 X2", "X1 X2 XM"}});
}

TEST(Trapezium, FollowsItsCorners) {
  // A leg that would vanish is kept at a length of 1e-6. At 45 degrees that makes each component
  // 1e-6 divided by the root of 2.
  const double sliver = 1e-6 / std::sqrt(2);
  // Moving one corner of the base slides the other along its leg: with X2 at y = -1, leg 4-1 is
  // extended from (1, 1) to (-1, -1), and the top stays.
  ExpectDrags("TRAPEZIUM",
    {
      {"vertex 2 leaves the top alone", kIsosceles, {{"X2", 6, -1}},
        {{"X1", -1, -1}, {"X3", 3, 1}}},
      {"a flattened leg keeps its angle", kIsosceles, {{"X3", 3, 0}}, {{"X4", sliver, sliver}}},
      {"on the other side too", kIsosceles, {{"X4", 1, 0}}, {{"X2-3", -sliver, sliver}}},
      {"the base's ends leave vertex 4", kIsosceles, {{"X1", 1, 0}, {"X2", 4, 4}},
        {{"X4", 1, 1}, {"X3", 2.2, 2.6}}},
      {"of the top's, vertex 3 moves vertex 2", kRightAngled, {{"X3", 3, 2}, {"X4"}},
        {{"X1", 0, 0}, {"X2", 5, 0}}},
      {"and vertex 4 moves vertex 1", kRightAngled, {{"X3"}, {"X4", 1, 2}},
        {{"X1", 1, 0}, {"X2", 4, 0}}},
    });
}

TEST(Trapezium, FollowsItsLegs) {
  // All four lie on y = 3, with x at -3, -10, -8 and -3 for vertices 1 to 4.
  const Settings flat = {{"X1", -3, 3}, {"Xpi", -6.5, 3}, {"X3-4L", 5}, {"X1-2", -7, 0},
    {"SR", 1, 0}, {"PivotLine", 3, 4}};
  // Since the four sides close up, base plus top is the reverse of the two legs' sum. Legs (0, 2)
  // and (-1.5, -4) leave (1.5, 2), of length 2.5 and direction (0.6, 0.8). The base keeps its 4
  // along it and the top becomes 1.5. Parallel legs that cancel out leave no direction, so the
  // base is not turned.
  ExpectDrags(
    "TRAPEZIUM", {
                   {"the other leg keeps its direction", kRightAngled, {{"X2-3", -2, 3}},
                     {{"X1", 0, -2}, {"X3", 2, 3}, {"X4", 0, 2}}},
                   {"from a corner of the base", kIsosceles, {{"X1"}, {"X2-3", 0, 2}},
                     {{"X3", 4, 2}, {"X4", 2, 2}}},
                   {"a held leg changes nothing", kIsosceles, {{"X4-1"}}, {{"X3", 3, 1}}},
                   {"side 4 moves vertex 2", kIsosceles, {{"X3"}, {"X4-1", 0, -2}},
                     {{"X1", 1, -1}, {"X2", 5, -1}}},
                   {"a flat leg closes the top", With(kIsosceles, {{"X4-1", -1, 0}}),
                     {{"X1"}, {"X2-3", 0, 2}}, {{"X3", 4, 2}, {"X4", 4, 2}}},
                   {"two legs turn the base", kIsosceles, {{"X2-3", 0, 2}, {"X4-1", -1.5, -4}},
                     {{"X1", 0, 0}, {"X2", 2.4, 3.2}, {"X3", 2.4, 5.2}, {"X4", 1.5, 4}}},
                   {"but do not reverse it", With(kIsosceles, {{"X3-4L", 6}}), {{"X2-3"}, {"X4-1"}},
                     {{"X2", 4, 0}, {"X3", 7, 1}}},
                   {"nor turn it if they are parallel", kIsosceles,
                     {{"X2", 5, 0}, {"X3", 6, 1}, {"X4-1"}}, {{"X1", 1, 0}, {"X4", 2, 1}}},
                   {"a corner slides with its leg", kIsosceles, {{"X2", 6, 1}, {"X2-3"}},
                     {{"X2", 6, 0}, {"X3", 5, 1}, {"X4", 1, 1}}},
                   {"or with the height", kIsosceles, {{"X3", 4, 3}, {"Height"}, {"MouseMove"}},
                     {{"X2", 5, 0}, {"X3", 4, 1}, {"X4", 1, 1}}},
                   // All four on one line, vertices 1 and 4 together: the legs meet the base
                   // everywhere along it, so vertex 2 stays.
                   {"a held flat figure stays", flat, {{"X3"}, {"X4-1Y"}, {"MouseMove"}},
                     {{"X1", -3, 3}, {"X1-2", -7, 0}, {"X4-1", 0, 0}, {"X3-4L", 5},
                       {"Windedness", 0}, {"Xpi", -6.5, 3}}},
                 });
}

}  // namespace
}  // namespace test
