/*
 * Checks an ellipse built from a centre, a vector to its first end and the length of a second arm
 * square to that, with Windedness choosing the side. The tests cover derived values, degenerate
 * shapes, what a drag holds, and the shape after drags by points, arms, sizes and the mouse. The
 * last one sets the centre through a part instead of a Figure.
 */
#include "Figure.h"

namespace test {
namespace {

// "Xa" is (4, 0) and "Xb" (0, 3).
const Settings kFourByThree = {{"Xc-a", 4, 0}, {"Xc-bL", 3}};
const Settings kClockwise = With(kFourByThree, {{"Windedness", 1}});
const Settings kFlat = {{"Xc-a", 4, 0}};

TEST(Ellipse, DeclaresItsVariablesInOrder) {
  const Figure ellipse("ELLIPSE");
  EXPECT_EQ(ellipse.Handles(), "Xc Xpi Xc-a Xc-bL SR PivotLine Windedness");
  EXPECT_EQ(ellipse.Usable(),
    "Xc XcX XcY XcSR XcSRX XcSRY Xa XaX XaY XaSR XaSRX XaSRY Xb XbX XbY XbSR XbSRX XbSRY "
    "Xp XpX XpY Xpi XpiX XpiY XM XMX XMY Xc-a Xc-aX Xc-aY Xc-aL Xc-aT Xc-b Xc-bX Xc-bY Xc-bL Xc-bT "
    "X0-c X0-cX X0-cY X0-cL X0-cT X0-a X0-aX X0-aY X0-aL X0-aT X0-b X0-bX X0-bY X0-bL X0-bT "
    "SR Rotation Scale AR Area PR Perimeter WH Width Height PivotLine Windedness MouseMove "
    "BBoxTR BBoxTRX BBoxTRY BBoxBL BBoxBLX BBoxBLY");
}

TEST(Ellipse, ComputesItsVariables) {
  // The half axes are 5 and 3, so the foci lie sqrt(25 - 9) = 4 from the centre (1, 1), at x = 5
  // and x = -3. Either focus is as far from Xb as the longer half axis, 5.
  Figure("ELLIPSE", {{"Xc", 1, 1}, {"Xc-a", 5, 0}, {"Xc-bL", 3}, {"Xpi", 1, 0}})
    .Expect({{"Xa", 6, 1}, {"Xb", 1, 4}, {"XM", 1, 1}, {"X1", 5, 1}, {"X2", -3, 1}, {"X1-2", -8, 0},
      {"X1-a", 1, 0}, {"X1-b", -4, 3}, {"X2-a", 9, 0}, {"X2-bL", 5}, {"Xc-1", 4, 0},
      {"Xc-2", -4, 0}, {"X0-1", 4, 1}, {"X0-2", -4, 1}, {"X0-b", 0, 4}, {"WH", 10, 6}, {"a", 10},
      {"b", 6}, {"Eccentricity", 0.8}, {"c", 4}, {"Area", 15 * kPi}, {"BBoxBL", -4, -2}});
  // The foci lie along the longer axis.
  Figure("ELLIPSE", {{"Xc-a", 3, 0}, {"Xc-bL", 5}, {"Windedness", 1}})
    .Expect({{"Xb", 0, -5}, {"X1", 0, -4}, {"X2", 0, 4}, {"EC", 0.8, 4}});
  // Half axes of 2 and 1, turned by 30 degrees: the box reaches sqrt(4 * 3/4 + 1/4) to the right
  // and sqrt(4 * 1/4 + 3/4) up.
  Figure("ELLIPSE", {{"Xc-a", std::sqrt(3), 1}, {"Xc-bL", 1}})
    .Expect({{"BBoxTR", std::sqrt(3.25), std::sqrt(1.75)}});
  // The true perimeter is 22.103.
  Figure("ELLIPSE", kFourByThree).Expect({{"Perimeter", 22.103}}, 0.02);
}

TEST(Ellipse, MayBeRoundFlatOrAPoint) {
  Figure("ELLIPSE", {{"Xc-a", 3, 4}, {"Xc-bL", 5}}).Expect({{"X1", 0, 0}, {"Perimeter", 10 * kPi}});
  Figure("ELLIPSE", kFlat)
    .Expect({{"EC", 1, 4}, {"Perimeter", 16}, {"BBoxTR", 4, 0}, {"Xc-bT", kPi / 2}});
  // A point has no axis to divide by, yet its eccentricity has to be 0.
  Figure("ELLIPSE").Expect({{"EC", 0, 0}, {"X1", 0, 0}, {"Perimeter", 0}, {"BBoxTR", 0, 0}});
}

TEST(Ellipse, HoldsWhatIsNotDragged) {
  // The order counts: Xb before MouseMove also holds Xa, while MouseMove before Xb adds nothing.
  ExpectHolds("ELLIPSE", {
                           {"Xc", "Xc AB"},
                           {"XaY", "XaY XaX Xb"},
                           {"Xb MouseMove", "Xb MouseMove Xa"},
                           {"MouseMove Xb", "MouseMove Xb"},
                           {"Xc Width", "Xc Width"},
                           {"Xc-bL", "Xc-bL Xc-bT Xc"},
                           {"Xc-a MouseMove", "Xc-a MouseMove"},
                           {"Height MouseMove", "Height MouseMove Xc"},
                           {"Xc-a Xc-b", kRefused},
                           {"X1", kRefused},
                           {"a", kRefused},
                         });
}

TEST(Ellipse, FollowsItsPoints) {
  // Dragging one end holds the other, and the centre becomes the corner between them in the
  // directions of the arms: Xa (6, 1) and Xb (0, 3) give (0, 1). Two separate coordinates move the
  // whole ellipse instead. A new part gets a first arm of 1e-6, which is enough to carry a
  // direction.
  ExpectDrags("ELLIPSE",
    {
      {"the centre carries it, and the pivot", With(kFourByThree, {{"PivotLine", 3, 1}}),
        {{"Xc", 1, 1}}, {{"Xa", 5, 1}, {"Xb", 1, 4}, {"Xpi", 1, 1}}},
      {"one end against the other", kFourByThree, {{"Xa", 6, 1}},
        {{"Xc", 0, 1}, {"Xa", 6, 1}, {"Xb", 0, 3}, {"Windedness", 0}}},
      {"past the other it turns the figure over", kFourByThree, {{"Xa", -2, 0}},
        {{"Xb", 0, 3}, {"Windedness", 1}}},
      {"also out of a flat one", kFlat, {{"Xb", 0, -3}}, {{"Xb", 0, -3}, {"Windedness", 1}}},
      {"a new part is drawn", {}, {{"Xb", 0, -3}}, {{"Xb", 0, -3}, {"Xc-a", -1e-6, 0}}},
      {"the centre and the first end", kClockwise, {{"Xc"}, {"Xa", 0, 2}}, {{"Xb", 3, 0}}},
      {"the centre and the second", kFourByThree, {{"Xc"}, {"Xb", 2, 0}}, {{"Xa", 0, -4}}},
      {"both coordinates carry it along", kFourByThree, {{"XaX", 6}, {"XaY", 1}}, {{"Xc", 2, 1}}},
      {"by either end", kFourByThree, {{"XbX", 6}, {"XbY", 1}}, {{"Xc", 6, -2}}},
      {"a copy rescales it", kFourByThree, {{"XbSR", -6, 0}}, {{"Xa", 0, 8}, {"Xb", -6, 0}}},
    });
}

TEST(Ellipse, FollowsItsAxesAndSizes) {
  // With an end held, an arm also places the centre: Xc-b (-1, 0) turns the first arm to (0, 4),
  // and Xa (4, 0) less that is (4, -4). A width or length of 0 leaves a sliver, but a zero vector
  // for Xc-b has no direction, so the first arm stays.
  ExpectDrags("ELLIPSE",
    {
      {"an arm turns it about the centre", kFourByThree, {{"Xc-a", -2, 0}}, {{"Xb", 0, -3}}},
      {"without the centre it turns it over", kFourByThree, {{"Xc-aX", -2}, {"Xc-aY", 0}},
        {{"Xa", -2, 0}, {"Xb", 0, 3}, {"Windedness", 1}}},
      {"but the second arm always leads", kFourByThree, {{"Xc-bX", -5}, {"Xc-bY", 0}},
        {{"Xb", -5, 0}, {"Xa", 0, 4}}},
      {"an end with the other arm", kFourByThree, {{"Xa"}, {"Xc-b", -1, 0}},
        {{"Xc", 4, -4}, {"Xb", 3, -4}}},
      {"and the other way round", kFourByThree, {{"Xb"}, {"Xc-a", 0, 1}},
        {{"Xc", 3, 3}, {"Xa", 3, 4}}},
      {"a size beside the centre", kFourByThree, {{"Xc", 1, 1}, {"Width", 10}},
        {{"Xa", 6, 1}, {"Height", 6}}},
      {"sizes keep a given end", kFourByThree, {{"Xb"}, {"WH", 2, 4}},
        {{"Xc", 0, 1}, {"Xa", 1, 1}}},
      {"no width", kFourByThree, {{"Width", 0}}, {{"Xa", 1e-6, 0}}},
      {"no length", kFourByThree, {{"Xc-aL", 0}}, {{"Xa", 2e-6, 0}}},
      {"no second arm turns nothing", kFourByThree, {{"Xc-b", 0, 0}},
        {{"Xa", 4, 0}, {"Height", 0}}},
      {"a flat one grows across", kFlat, {{"Height", 6}}, {{"Xa", 4, 0}, {"Xb", 0, 3}}},
    });
}

TEST(Ellipse, FollowsTheMouse) {
  // The centre is the right-angled corner over a fixed chord: at (2, 0), y = 0 gives Xa (4, 0) and
  // x = 2 gives Xb (2, 1.5). When one end swings, the other arm keeps its length and takes the
  // side nearer to where it was: for Xa (-4, 3), Xb is (1.8, 2.4) and not (-1.8, -2.4), which
  // turns the figure over.
  ExpectDrags("ELLIPSE",
    {
      // The chord is 3x + 4y = 12.
      {"the centre keeps the ends on their chord", kFourByThree, {{"MouseMove"}, {"Xc", 2, 0}},
        {{"Xa", 4, 0}, {"Xb", 2, 1.5}}},
      {"even from beyond it", kFourByThree, {{"MouseMove"}, {"Xc", 4, 3}},
        {{"Xa", 0, 3}, {"Xb", 4, 0}, {"Windedness", 0}}},
      {"a flat one just moves", kFlat, {{"MouseMove"}, {"Xc", 0, 1}}, {{"Xa", 4, 1}}},
      {"the first end swings round the centre", kFourByThree, {{"MouseMove"}, {"Xa", -4, 3}},
        {{"Xa", -4, 3}, {"Xb", 1.8, 2.4}, {"Windedness", 1}}},
      {"so does the second", kFourByThree, {{"MouseMove"}, {"Xb", 3, 4}},
        {{"Xa", 3.2, -2.4}, {"Xb", 3, 4}}},
      {"also across the first arm", kFourByThree, {{"MouseMove"}, {"Xb", 3, -4}},
        {{"Xa", 3.2, 2.4}, {"Xb", 3, -4}, {"Windedness", 1}}},
    });
}

// The host has to supply "AB", whose values are not of the type that it reports.
TEST(Ellipse, IsDraggedByItsCentreThroughAPart) {
  // Moving the centre from the origin to (1, 1) has to take Xb along from (0, 3).
  const auto part = NewPart("ELLIPSE", "Xc-a: (4, 0); Xc-bL: 3;");
  EXPECT_OK(Fixed(part, "Xc")->SetValueText(u"(1, 1)"));
  EXPECT_EQ(TextOf(VariableOf(part, "Xb")), "(1, 4)");
}

}  // namespace
}  // namespace test
