/*
 * Checks a rectangle that is stored as vertex 1, the base vector and the length of side 4-1, so
 * the right angle cannot be lost. Windedness chooses the side of the base on which the other two
 * corners lie. Given more than these five numbers, the figure has to let some of them yield, and
 * much of the file fixes which one does. The last test follows the pivot, which moves with the
 * line it belongs to.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (4, 0), (4, 2), (0, 2)
const Settings kFourByTwo = {{"X1-2", 4, 0}, {"X4-1L", 2}};
// Only the winding differs, yet vertices 3 and 4 move to (4, -2) and (0, -2), because X4-1L has no
// direction of its own.
const Settings kClockwise = With(kFourByTwo, {{"Windedness", 1}});

TEST(Rectangle, ComputesItsVariables) {
  const Figure slanted("RECTANGLE", {{"X1", 1, 1}, {"X1-2", 3, 4}, {"X4-1L", 2}});
  EXPECT_EQ(slanted.Handles(), "X1 Xpi X4-1L X1-2 SR PivotLine Windedness");
  // The base (3, 4) is 5 long. Turned left by a quarter and scaled to 2 it is (-1.6, 1.2), which
  // added to X1 gives X4 (-0.6, 2.2) and added to X2 gives X3 (2.4, 6.2).
  slanted.Expect(
    {{"X2", 4, 5}, {"X3", 2.4, 6.2}, {"X4", -0.6, 2.2}, {"XM", 1.7, 3.6}, {"X2-3", -1.6, 1.2},
      {"X3-4", -3, -4}, {"X1-3", 1.4, 5.2}, {"X0-2", 4, 5}, {"WH", 5, 2}, {"Area", 10},
      {"Perimeter", 14}, {"ThetaInt3", kPi / 2}, {"BBoxTR", 4, 6.2}, {"BBoxBL", -0.6, 1}});
  Figure("RECTANGLE", kClockwise).Expect({{"X3", 4, -2}, {"Area", 8}, {"ThetaInt1", kPi / 2}});
  // Without a base there is no direction to stand square to. The figure then counts as lying along
  // the x axis, so vertex 4 is straight above vertex 1.
  Figure("RECTANGLE", {{"X4-1L", 2}}).Expect({{"X4", 0, 2}});
}

TEST(Rectangle, RefusesWhatIsDetermined) {
  // Three corners are accepted although they make six numbers for a figure of five, since one of
  // them can slide to make the angle right. A size that two given corners already measure, as
  // Width beside X1 and X2, is refused.
  ExpectFree("RECTANGLE", {
                            {"X1 X2", "X3 X2-3 Height", "X1-2 X3-4 X3-4L WH Width"},
                            {"X4 X1", "X2 X1-2 Width", "X2-3 WH Height"},
                            {"X1 X3", "X2", "X1-2 X2-3L X4-1 WH Width Height"},
                            {"X1-2", "X2-3 X1", "X3-4 X3-4T"},
                            {"Height", "Width X1", "X2-3 X3-4X"},
                            {"X1 X2 Width", kRefused},
                            {"X2 X3 X4-1", kRefused},
                            {"X2 X4 Height", kRefused},
                            {"X1-2 X3-4L", kRefused},
                            {"Width X2-3X", kRefused},
                          });
}

TEST(Rectangle, HoldsWhatIsNotDragged) {
  // A dragged corner holds the opposite one, with or without the mouse. Some rows list that corner
  // twice, and this is part of what is compared.
  ExpectHolds("RECTANGLE", {
                             {"X3", "X3 X1"},
                             {"X4X", "X4X X4Y X2 X2"},
                             {"X1 MouseMove", "X1 MouseMove X3 X3"},
                             {"MouseMove X2", "MouseMove X2 X4"},
                             {"X3-4L", "X3-4L X3-4T X3"},
                             {"X1-2 MouseMove", "X1-2 MouseMove"},
                             {"Width", "Width X1"},
                             {"X2 WH", "X2 WH"},
                           });
}

TEST(Rectangle, FollowsItsCorners) {
  // The side directions survive a drag along the diagonal, so X3 at (-1, 3) gives the base (-1, 0)
  // and flips the winding. With two corners of one side the figure turns instead. For X3 (4, 2)
  // and X4 (4, -1) the top points down, side 4-1 turns from (0, -2) to (2, 0), and X1 becomes (6,
  // -1). An outer corner of three loses the part that is not square to the given side: X4 at (1,
  // 3) slides to (0, 3).
  ExpectDrags("RECTANGLE",
    {
      {"a corner against its opposite", kFourByTwo, {{"X3", 5, 3}},
        {{"X1", 0, 0}, {"X1-2", 5, 0}, {"Height", 3}, {"Windedness", 0}}},
      {"past its opposite it turns the figure over", kFourByTwo, {{"X3", -1, 3}},
        {{"X1-2", -1, 0}, {"X4", 0, 3}, {"Windedness", 1}}},
      {"the other diagonal", kFourByTwo, {{"X4", 1, -3}},
        {{"X1", 1, 0}, {"X2", 4, 0}, {"X3", 4, -3}, {"Windedness", 1}}},
      {"a new part is drawn", {}, {{"X3", 4, -2}}, {{"X3", 4, -2}, {"X2", 4, 0}}},
      {"both coordinates carry it along", kFourByTwo, {{"X3X", 5}, {"X3Y", 5}}, {{"X1", 1, 3}}},
      {"two corners of the base", kFourByTwo, {{"X1"}, {"X2", 0, 3}},
        {{"X2", 0, 3}, {"X4", -2, 0}}},
      {"of the right side", kFourByTwo, {{"X2"}, {"X3", 7, 0}}, {{"X3", 7, 0}, {"X1", 4, 4}}},
      {"of the top", kFourByTwo, {{"X3"}, {"X4", 4, -1}}, {{"X4", 4, -1}, {"X1", 6, -1}}},
      {"of the left side, reversed", kFourByTwo, {{"X1"}, {"X4", 0, -3}},
        {{"X2", 4, 0}, {"X4", 0, -3}, {"Windedness", 1}}},
      {"of three, an outer one slides", kFourByTwo, {{"X1"}, {"X2"}, {"X4", 1, 3}},
        {{"X2", 4, 0}, {"X4", 0, 3}}},
      {"also if it is vertex 1", kFourByTwo, {{"X1", 1, 1}, {"X2"}, {"X3"}},
        {{"X1", 1, 0}, {"X3", 4, 2}}},
      {"a held vertex 1 stays when both others move", kFourByTwo,
        {{"X1"}, {"X3", 6, 3}, {"X4", 1, 3}}, {{"X1", 0, 0}, {"X3", 5, 2}}},
      // The circle over (4, 0) and (0, 2) has its centre at (2, 1), and passes through (3, 3).
      {"and the middle one keeps to Thales' circle", kFourByTwo, {{"X2"}, {"X3", 4, 5}, {"X4"}},
        {{"X1", 1, -1}, {"X2", 4, 0}, {"X3", 3, 3}, {"X4", 0, 2}}},
    });
}

TEST(Rectangle, FollowsItsSidesAndSizes) {
  // Xpi lies where vertices 3 and 4 meet, and PivotLine names the side between them, which has no
  // length. The direction of the figure can be read from SR but not from the corners.
  const Settings flatUpright = {{"X1", -2, 4}, {"Xpi", -2, 8}, {"X4-1L", 4}, {"SR", 1, 0},
    {"PivotLine", 3, 4}};  // No width: vertices 3 and 4 lie together at (-2, 8).
  // A changed length moves the end of its side and keeps the start. On the flat figure X4-1L
  // therefore leaves X4 and sends X1 to (0, -3), while X2-3L leaves X2 and lifts X3 to (4, 3). A
  // vanishing side keeps 1e-6 of its old direction. When the mouse slides a side, only the part of
  // the move square to it counts: X2 at (6, 1) widens the figure to 6 and the 1 is dropped.
  ExpectDrags("RECTANGLE",
    {
      {"the base turns it about vertex 1", kFourByTwo, {{"X1-2", 0, 3}}, {{"X4", -2, 0}}},
      {"a length keeps the side's start", kFourByTwo, {{"X3-4L", 6}},
        {{"X3", 4, 2}, {"X1", -2, 0}}},
      {"a reversed side turns it over", kFourByTwo, {{"X4-1", 0, 1}},
        {{"X4", 0, 2}, {"X2", 4, 3}, {"Windedness", 1}}},
      {"both components", kFourByTwo, {{"X2-3X", 0}, {"X2-3Y", 3}}, {{"X1", 0, 0}, {"Height", 3}}},
      {"a corner with a far side", kClockwise, {{"X1"}, {"X3-4", 0, -5}},
        {{"X2", 0, 5}, {"X4", 2, 0}}},
      {"two sides keep their corner", kFourByTwo, {{"X1-2", 3, 0}, {"X2-3", 0, -3}},
        {{"X2", 4, 0}, {"X1", 1, 0}, {"X3", 4, -3}, {"Windedness", 1}}},
      {"the mouse slides a side", kFourByTwo, {{"X2", 6, 1}, {"X2-3"}, {"MouseMove"}},
        {{"X1", 0, 0}, {"X3", 6, 2}}},
      {"sizes keep a given corner", kFourByTwo, {{"X4"}, {"WH", 6, 3}},
        {{"WH", 6, 3}, {"X4", 0, 2}}},
      {"a height beside two corners", kFourByTwo, {{"X3"}, {"X4"}, {"Height", 5}}, {{"X1", 0, -3}}},
      {"no width keeps the direction", {{"X1-2", 0, 4}, {"X4-1L", 2}}, {{"WH", 0, 2}},
        {{"X1-2", 0, 1e-6}, {"X4", -2, 0}}},
      {"a flat one grows upright", {{"X1-2", 4, 0}}, {{"X4-1L", 3}}, {{"X1", 0, -3}, {"X3", 4, 0}}},
      {"from either side", {{"X1-2", 4, 0}}, {{"X2-3L", 3}}, {{"X1", 0, 0}, {"X3", 4, 3}}},
      {"a side of no length does not turn it", kFourByTwo, {{"X2-3", 0, 0}},
        {{"X1-2", 4, 0}, {"Height", 1e-6}}},
      {"nor does the mouse on a flat one held still", flatUpright,
        {{"MouseMove"}, {"X4"}, {"X4-1"}, {"X1-2"}},
        {{"X1", -2, 4}, {"X1-2", 1e-6, 0}, {"X4", -2, 8}, {"Height", 4}, {"Windedness", 0},
          {"Xpi", -2, 8}}},
    });
}

// With three variables given, the order of the rules decides which of them the rectangle follows.
// The sides (-1, 2) and (-3, 0) or (3, 1) meet at a right angle only once one is turned to the
// other: turned to (2, 1), a side of length 3 becomes (6, 3) / √5 and one of length √10 becomes
// (2√2, √2); turned to (-1, 3), one of length 2 becomes (-2, 6) / √10.
TEST(Rectangle, LetsTheFirstRuleThatFitsDecide) {
  const double r5 = std::sqrt(5.0);
  const double r2 = std::sqrt(2.0);
  const double r10 = std::sqrt(10.0);
  // In the first row X2 and (-1, 2) put X3 at (3, 2). The base keeps its length 4 but turns to (2,
  // 1), so it is (8, 4) / √5, and the given X1 yields to X2 minus that vector. In the fourth row
  // the far side gives the base (3, 1), and the height stays at the old 2 rather than the 3 that
  // X4 asks for. Swapping two rules would change which variable yields in such rows.
  ExpectDrags(
    "RECTANGLE", {
                   {"a corner with its side turns it there, though vertex 1 is given", kFourByTwo,
                     {{"X1"}, {"X2"}, {"X2-3", -1, 2}},
                     {{"X1", 4 - 8 / r5, -4 / r5}, {"X2", 4, 0}, {"X3", 3, 2}}},
                   {"at corner 1 the far side's neighbour leads", kFourByTwo,
                     {{"X1"}, {"X2-3", -1, 2}, {"X3-4", -3, 0}},
                     {{"X1", 0, 0}, {"X2", 6 / r5, 3 / r5}, {"X2-3", -1, 2}}},
                   {"at corner 3 the arriving side leads over the base", kFourByTwo,
                     {{"X3", 5, 3}, {"X1-2", 3, 1}, {"X2-3", -1, 2}},
                     {{"X1", 6 - 2 * r2, 1 - r2}, {"X1-2", 2 * r2, r2}, {"X2-3", -1, 2}}},
                   {"at corner 1 a far side leads, and vertex 4 gives way", kFourByTwo,
                     {{"X1"}, {"X4", 0, 3}, {"X3-4", -3, -1}},
                     {{"X1", 0, 0}, {"X2", 3, 1}, {"X4", -2 / r10, 6 / r10}, {"X3-4", -3, -1}}},
                   {"at corner 4 its own side turns the figure before the base leads", kFourByTwo,
                     {{"X4"}, {"X4-1", 1, -2}, {"X1-2", 4, 0}},
                     {{"X1", 1, 0}, {"X4", 0, 2}, {"X1-2", 8 / r5, 4 / r5}}},
                   {"at corner 4 side 2 leads over the arriving side", kFourByTwo,
                     {{"X4"}, {"X2-3", -1, 2}, {"X3-4", -3, 0}},
                     {{"X1", 1, 0}, {"X2", 1 + 6 / r5, 3 / r5}, {"X4", 0, 2}}},
                 });
}

TEST(Rectangle, CarriesItsPivotAlong) {
  const auto pivotOn = [](double from, double to) {
    // The two numbers name the vertices at the ends of the pivot's line. Xpi starts at (3, 2),
    // which is on the top, a quarter of the way from vertex 3 to vertex 4.
    return With(kFourByTwo, {{"PivotLine", from, to}, {"Xpi", 3, 2}});
  };
  // On the top the pivot keeps its share of the line: a quarter of the way from (8, 4) to (0, 4)
  // is (6, 4). The ends 0 and 0 name no line, and it goes to the middle of the new figure, (4, 2).
  ExpectDrags("RECTANGLE",
    {
      {"on the top", pivotOn(3, 4), {{"X3", 8, 4}}, {{"Xpi", 6, 4}}},
      {"on a diagonal it stays", pivotOn(1, 3), {{"X3", 8, 4}}, {{"Xpi", 3, 2}}},
      {"on no line it goes to the middle", pivotOn(0, 0), {{"X3", 8, 4}}, {{"Xpi", 4, 2}}},
    });
}

}  // namespace
}  // namespace test
