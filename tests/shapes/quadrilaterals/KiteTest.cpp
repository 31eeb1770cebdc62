/*
 * Checks how a kite is computed from its settings and how it answers when some of its variables
 * are dragged. Six numbers place it: vertex 1 and the vectors from there to vertices 2 and 3.
 * Vertex 4 is vertex 2 mirrored in the line through 1 and 3. The tests first compare computed
 * values, then which variables may be given together, then what is held beside a dragged variable,
 * and last the figure that results from a drag. In the drag tables a name without numbers stands
 * for a variable that is given but not moved.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (1, -2), (4, 0), (1, 2)
const Settings kKite = {{"X1-2", 1, -2}, {"X1-3", 4, 0}};
// (0, 0), (2, 1), (0, 4), (-2, 1)
const Settings kUpright = {{"X1-2", 2, 1}, {"X1-3", 0, 4}};
// (0, 0), (4, -3), (8, 0), (4, 3): every side is 5 long.
const Settings kDiamond = {{"X1-2", 4, -3}, {"X1-3", 8, 0}};
// The corners are (0, 0), (3, -2), (2, 0) and (3, 2). Vertex 3 lies before the line between the
// wings, so the angle there is reflex.
const Settings kDart = {{"X1-2", 3, -2}, {"X1-3", 2, 0}};
// Both wings lie at (2, 0) on the axis, so there is no width whose sign could tell the side of
// vertex 2. Only Windedness can.
const Settings kFlat = {{"X1-2", 2, 0}, {"X1-3", 4, 0}};

TEST(Kite, ComputesItsVariables) {
  const Figure slanted("KITE", {{"X1", 1, 1}, {"X1-2", 2, 0}, {"X1-3", 3, 3}});
  EXPECT_EQ(slanted.Handles(), "X1 Xpi X1-3 X1-2 SR PivotLine Windedness");
  // The axis runs along y = x, so mirroring X2 (3, 1) swaps its coordinates and gives X4 (1, 3).
  // Width and height are the two diagonals, √8 and √18, and the area is half their product: 12 / 2
  // = 6. XM is the mean of the four corners, 9 / 4 = 2.25, and not the middle of the axis.
  slanted.Expect({{"X2", 3, 1}, {"X3", 4, 4}, {"X4", 1, 3}, {"XM", 2.25, 2.25}, {"X2-3", 1, 3},
    {"X3-4", -3, -1}, {"X4-1", 0, -2}, {"X2-4", -2, 2}, {"WH", std::sqrt(8), std::sqrt(18)},
    {"Area", 6}, {"Perimeter", 4 + 2 * std::sqrt(10)}, {"ThetaInt1", kPi / 2},
    {"ThetaInt2", kPi - std::atan(3)}, {"ThetaInt3", 2 * std::atan(0.5)},
    {"ThetaInt4", kPi - std::atan(3)}, {"BBoxTR", 4, 4}, {"BBoxBL", 1, 1}});
  // A dart wound the other way: from X3 (2, 0) the wings lie at (1, 1) and (1, -1). The angle
  // between them is a quarter turn, but the inside of the figure is the remaining 270 degrees.
  Figure("KITE", {{"X1-2", 3, 1}, {"X1-3", 2, 0}, {"Windedness", 1}})
    .Expect({{"X4", 3, -1}, {"Area", 2}, {"Width", 2}, {"ThetaInt3", 1.5 * kPi}});
  // With no settings the vertices coincide. The angles must still come out as definite numbers.
  Figure("KITE").Expect({{"X4", 0, 0}, {"ThetaInt1", 0}, {"ThetaInt4", kPi}});
}

TEST(Kite, RefusesWhatIsDetermined) {
  // A row names the variables already given, those that may still be added, and those that may
  // not. A row with kRefused is a combination that is turned down as a whole. Mirrored sides have
  // equal lengths, so X1 and X2 already fix X4-1L, and X1-2 with X4-1 would state one length
  // twice. Counting numbers is not enough to predict a row: Width, X1 and X3 make five of the six
  // and are refused.
  ExpectFree("KITE", {
                       {"X1", "X2 X1-2 X2-3 WH", "X1-3 X2-4"},
                       {"X1 X2", "X3 X4 X2-3 X3-4", "X4-1 X4-1L WH Width Height"},
                       {"X1 X4", "X1-2 X3-4", "X2-3"},
                       {"X3 X4", "X2-3 X4-1", "X1-2"},
                       {"X1 X1-2", "X3", "X2 X4 X4Y"},
                       {"X3 X3-4L", "X1 X3-4T", "X2 X4"},
                       {"X2-3X", "X1-2 X4-1", "X3-4 X3-4T WH Height"},
                       {"Height", "Width X3", "X2-3 X3-4X"},
                       {"X1-2 X4-1", kRefused},
                       {"X1 X2-3Y", kRefused},
                       {"X4 X2-3", kRefused},
                       {"X2-3 WH", kRefused},
                       {"Width X1 X3", kRefused},
                     });
}

TEST(Kite, HoldsWhatIsNotDragged) {
  // The second column starts with the dragged variables in their order and puts a missing partner
  // right behind its coordinate, as X3X behind X3Y. What is held follows. The order matters, and a
  // name may come twice, as X2-3L does. MouseMove leaves less held: X2 alone holds both tips, X2
  // with MouseMove neither.
  ExpectHolds("KITE", {
                        {"X1", "X1 X2 X3"},
                        {"X3Y", "X3Y X3X X1 X4"},
                        {"X4", "X4 X1 X3"},
                        {"X2 MouseMove", "X2 MouseMove"},
                        {"X2X X2Y", "X2X X2Y X1 X3"},
                        {"X1X X1Y", "X1X X1Y X3"},
                        {"X4 X1", "X4 X1 X3"},
                        {"X2X X3", "X2X X2Y X3 X1"},
                        {"X1X X3X", "X1X X1Y X3X X3Y"},
                        {"X2-3", "X2-3 X1 X3"},
                        {"X2-3L X2-3T", "X2-3L X2-3T X2-3L X1 X3"},
                        {"X2-3L X2-3T MouseMove", "X2-3L X2-3T X2-3L MouseMove X1"},
                        {"MouseMove X1-2X X2-3", "MouseMove X1-2X X1-2Y X2-3 X2"},
                        {"X4-1 X3-4", "X4-1 X3-4 X4"},
                        {"X4-1 X2-3", "X4-1 X2-3 X1"},
                        {"X4-1L X4", "X4-1L X4-1T X4 X3"},
                        {"X2 X2-3", "X2 X2-3 X1"},
                        {"X2 X2-3 MouseMove", "X2 X2-3 MouseMove"},
                        {"X1X X1Y X2", "X1X X1Y X2"},
                        {"Width", "Width X1 Height"},
                        {"X3 Height", "X3 Height"},
                      });
}

TEST(Kite, FollowsOneOrTwoVertices) {
  // With two wings given, the axis is rebuilt through their middle. Wings at (7, -6) and (1, 2)
  // have the middle (4, -2) and lie 10 apart along (-6, 8), so the axis points along (0.8, 0.6).
  // The nose keeps its distance 1 before the middle, giving (3.2, -2.6), and the tail its distance
  // 3 beyond, giving (6.4, -0.2). Tips that meet are kept 1e-6 apart, so that the axis still has a
  // direction for later drags.
  ExpectDrags("KITE",
    {
      {"the nose keeps vertices 2 and 3", kKite, {{"X1", 4, -4}},
        {{"X2", 1, -2}, {"X3", 4, 0}, {"X4", 7, -2}, {"Windedness", 1}}},
      {"the tail keeps vertices 1 and 4", kKite, {{"X3", 3, 3}}, {{"X4", 1, 2}, {"X2", 2, 1}}},
      {"a wing takes the other along", kKite, {{"X2X", 2}, {"X2Y", -3}}, {{"X4", 2, 3}}},
      {"a flat kite gets its windedness", kFlat, {{"X2", 1, 2}}, {{"Windedness", 1}}},
      {"a flattened one keeps it", With(kFlat, {{"Windedness", 1}}), {{"X4", 1, 0}},
        {{"X2", 1, 0}, {"Windedness", 1}}},
      {"tips that meet keep the axis", kUpright, {{"X3", 0, 0}}, {{"X1-3", 0, 1e-6}, {"X2", 2, 1}}},
      {"the tail turns it by mouse", kKite, {{"X3", 0, 6}, {"MouseMove"}}, {{"X2", 2, 1}}},
      {"the nose turns it about the tail", kKite, {{"X1", 4, -5}, {"X3"}}, {{"X2", 6, -3}}},
      {"a tip past the other leaves the wings", kKite, {{"X3", -2, 0}, {"MouseMove"}},
        {{"X2", 1, -2}, {"Windedness", 1}}},
      {"and so does one upon the other", kUpright, {{"X1"}, {"X3", 0, 0}},
        {{"X1-3", 0, 1e-6}, {"X4", -2, 1}}},
      {"a coordinate of each tip", kKite, {{"X1X", -1}, {"X3X", 6}}, {{"X1", -1, 0}, {"X3", 6, 0}}},
      {"the axis stands square between the wings", kKite, {{"X2", 7, -6}, {"X4"}},
        {{"X1", 3.2, -2.6}, {"X3", 6.4, -0.2}, {"X4", 1, 2}}},
      {"a wing past the other leaves its sense", kKite, {{"X4", 1, -4}, {"MouseMove"}},
        {{"X1", 0, -3}, {"X3", 4, -3}, {"Windedness", 1}}},
      {"with nothing held the axis is carried along", kKite, {{"X3X", 5}, {"X3Y", 1}, {"X4", 3, 2}},
        {{"X1", 1, 1}, {"X2", 3, 0}, {"X4", 3, 2}}},
    });
  // The figure starts with no extent at all, so there are no old distances or axis to build on
  // when both wings are given. The drag has to be reported as failed.
  ExpectDragFails("KITE", {}, {{"X2", 1, 1}, {"X4"}});
}

TEST(Kite, FollowsThreeVertices) {
  // Three vertices give more than a kite can take, so one has to yield. A tip gives up the part of
  // its move that is off the axis: X1 at (-2, 5) lands on (-2, 0). A wing keeps its direction from
  // the tip but takes the length of its mirrored side: X4 at (6, 8) is 10 from the nose and is
  // drawn back to 5, at (3, 4).
  ExpectDrags("KITE",
    {
      {"the nose slides", kKite, {{"X1", -2, 5}, {"X2"}, {"X4"}}, {{"X1", -2, 0}, {"X4", 1, 2}}},
      {"the tail slides, even onto the nose", kUpright, {{"X2"}, {"X3", 3, 0}, {"X4"}},
        {{"X1-3", 0, 1e-6}, {"X4", -2, 1}}},
      // The wings' middle comes to (3.5, 0.5), and the tail stays 4 beyond it.
      {"a wing goes round the nose", kDiamond, {{"X1"}, {"X2"}, {"X4", 6, 8}},
        {{"X4", 3, 4}, {"X3", 3.5 + 2.8 * std::sqrt(2), 0.5 + 0.4 * std::sqrt(2)}}},
      {"or round the tail", kDiamond, {{"X2", 2, -8}, {"X3"}, {"X4"}},
        {{"X2", 5, -4}, {"X4", 4, 3}, {"X1", 4.5 - 2.8 * std::sqrt(2), -0.5 - 0.4 * std::sqrt(2)}}},
      {"a tip that moved slides before a wing swings", kDiamond,
        {{"X1", -2, 1}, {"X2"}, {"X4", 5, 5}},
        {{"X1", -2, 0}, {"X2", 4, -3}, {"X3", 8, 0}, {"X4", 4, 3}}},
      // Wing 2 goes round the nose to (0, -5); the wings' middle comes to (4, 0).
      {"of two wings that moved, wing 2 swings", kDiamond, {{"X1"}, {"X2", 0, -5}, {"X4", 8, 5}},
        {{"X1", 0, 0}, {"X2", 0, -5}, {"X3", 8, 0}, {"X4", 0, 5}}},
      {"a dart stays one", kDart, {{"X1"}, {"X2"}, {"X4"}}, {{"X1-3", 2, 0}}},
      {"also from its tail", kDart, {{"X2"}, {"X3"}, {"X4"}}, {{"X1", 0, 0}}},
      {"and so does a triangle", {{"X1-2", 2, 0}, {"X1-3", 0, 4}}, {{"X1"}, {"X2"}, {"X4"}},
        {{"X3", 0, 4}}},
    });
}

TEST(Kite, FollowsItsSides) {
  // Two neighbouring sides are laid from the wing they share. X2 stays at (1, -2), so X1 is (1,
  // -2) - (2, 1) = (-1, -3) and X3 is (1, -2) + (-2, 3) = (-1, 1), and X4 is mirrored in x = -1.
  // Opposite sides share no vertex, so their mirror axis must be found first. When they are
  // parallel the old axis direction is used: (3, -1) and the mirrored (3, 1) add up to (6, 0).
  ExpectDrags("KITE",
    {
      {"a side keeps the tips", kKite, {{"X3-4X", -1}, {"X3-4Y", 3}},
        {{"X2", 3, -3}, {"X3", 4, 0}}},
      {"with its wing it moves the tail", kKite, {{"X2"}, {"X2-3", -1, -1}},
        {{"X1", 0, 0}, {"X3", 0, -3}, {"X4", -1, -2}}},
      {"or the nose", kKite, {{"X4"}, {"X4-1", 3, 3}}, {{"X1", 4, 5}, {"X2", 7, 2}, {"X3", 4, 0}}},
      {"the mouse carries the axis along", kKite, {{"X3", 5, 1}, {"X3-4", -1, 1}, {"MouseMove"}},
        {{"X1", 1, 1}, {"X2", 4, 0}}},
      {"as does a side with both coordinates", kKite, {{"X2X", 2}, {"X2Y", -1}, {"X2-3"}},
        {{"X1", 1, 1}, {"X3", 5, 1}}},
      {"the mouse alone takes the first side", kKite, {{"X1-2", 2, -1}, {"MouseMove"}},
        {{"X4", 2, 1}, {"X3", 4, 0}}},
      {"and no other", kKite, {{"X2-3", 2, 1}, {"MouseMove"}}, {{"X2", 1, -2}, {"X3", 4, 0}}},
      {"neighbours keep their wing", kKite, {{"X1-2", 2, 1}, {"X2-3", -2, 3}},
        {{"X1", -1, -3}, {"X3", -1, 1}, {"X4", -3, -2}}},
      {"on the other half", kKite, {{"X3-4", -3, 3}, {"X4-1", -1, -3}},
        {{"X1-2", 1, -3}, {"X4", 1, 2}}},
      {"opposite sides find the axis", kKite, {{"X1-2", 2, 1}, {"X3-4", -2, -3}},
        {{"X1", 0, 0}, {"X3", 0, 4}}},
      {"the other two as well", kKite, {{"X2-3", -2, 3}, {"X4-1", 2, -1}},
        {{"X2", 2, 1}, {"X3", 0, 4}}},
      {"parallel ones keep its direction", kKite, {{"X1-2", 3, -1}, {"X3-4", -3, 1}},
        {{"X3", 6, 0}}},
      {"two sides with nothing held", kKite, {{"X1-2X", 2}, {"X1-2Y", 1}, {"X2-3", -2, 3}},
        {{"X1", 0, 0}, {"X3", 0, 4}}},
    });
}

TEST(Kite, FollowsItsSizes) {
  // A size changes along its own diagonal only. For WH (2, 5) with X4 held at (1, 2), X2 goes to
  // (1, 0), the axis to y = 1, and the tail to 5. A size of 0 becomes 1e-6, and half of that is
  // the 5e-7 by which the wing stands off.
  ExpectDrags("KITE",
    {
      {"the width spreads the wings", kKite, {{"Width", 6}}, {{"X2", 1, -3}, {"X3", 4, 0}}},
      {"the height keeps a given tail", kKite, {{"X3"}, {"Height", 6}}, {{"X1", -2, 0}}},
      {"also one given by its coordinates", kKite, {{"X3X", 5}, {"X3Y", 1}, {"Height", 6}},
        {{"X1", -1, 1}, {"X3", 5, 1}}},
      {"both keep a given wing", kKite, {{"X4"}, {"WH", 2, 5}}, {{"X2", 1, 0}, {"X3", 5, 1}}},
      {"a flat kite opens", kFlat, {{"Width", 2}}, {{"X1-2", 2, -1}}},
      {"as it is wound", With(kFlat, {{"Windedness", 1}}), {{"Width", 2}}, {{"X1-2", 2, 1}}},
      {"no size keeps the directions", kUpright, {{"WH", 0, 0}},
        {{"X1-2", 5e-7, 1}, {"X1-3", 0, 1e-6}}},
    });
}

}  // namespace
}  // namespace test
