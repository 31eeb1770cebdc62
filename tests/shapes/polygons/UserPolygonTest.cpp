/*
 * Checks the polygon whose vertices are each stored on their own. It covers computed values,
 * vertices that hold nothing usable, which variables may be driven together, and drags by
 * vertices, by runs of sides and with a pivot. A side carries its end along from its start, and
 * consecutive driven sides form a run that is placed from one fixed or dragged vertex. Settings
 * leave out X1 where it is at the origin.
 */
#include "Figure.h"

namespace test {
namespace {

const Settings kTriangle = {{"X2", 4, 0}, {"X3", 0, 3}};
const Settings kSquare = {{"X2", 2, 0}, {"X3", 2, 2}, {"X4", 0, 2}};
// The square, with a notch in its top.
const Settings kNotched = {{"X2", 2, 0}, {"X3", 2, 2}, {"X4", 1, 1}, {"X5", 0, 2}};

TEST(UserPolygon, DeclaresItsVariables) {
  const Figure figure(UserPolygon(4));
  EXPECT_EQ(figure.Handles(), "X4 X3 X2 X1 Xpi SR PivotLine");
  EXPECT_TRUE(figure.Usable().ends_with(
    " X0-1T SR Rotation Scale PR Perimeter AR Area PivotLine MouseMove BBoxTR BBoxTRX BBoxTRY"
    " Windedness BBoxBL BBoxBLX BBoxBLY"));
}

TEST(UserPolygon, ComputesItsVariables) {
  // The notch takes 1 off the square's area of 4 and makes the angle at vertex 4 reflex. A
  // rotation of 7 is more than a full turn, so the AR pair reports it less 2π. X2SR reads the
  // vertex as it is and does not apply SR again.
  Figure(UserPolygon(5), With(kNotched, {{"Xpi", 1, 0}, {"SR", 2, 7}, {"PivotLine", 3, 4}}))
    .Expect({{"X4Y", 1}, {"X2SR", 2, 0}, {"Xp", 1, 0}, {"XM", 1, 1}, {"X5-1", 0, -2},
      {"X1-3T", kPi / 4}, {"X0-3", 1, 2}, {"AR", 3, 7 - 2 * kPi}, {"Scale", 2}, {"PivotLine", 3, 4},
      {"Perimeter", 6 + 2 * std::numbers::sqrt2}, {"ThetaInt1", kPi / 2}, {"ThetaInt4", 1.5 * kPi},
      {"Windedness", 0}, {"BBoxTR", 2, 2}, {"BBoxBL", 0, 0}});
  // Clockwise order changes the windedness, while area and angle stay positive.
  Figure(UserPolygon(3), {{"X2", 0, 3}, {"X3", 4, 0}})
    .Expect({{"Windedness", 1}, {"Area", 6}, {"ThetaInt1", kPi / 2}});
}

TEST(UserPolygon, HandsOutTheMapsOwnVerticesAndItsPairsAsPoints) {
  const Figure figure(UserPolygon(3), kTriangle);
  nsCOMPtr<zdIValue> stored;
  nsCOMPtr<zdIValue> computed;
  ASSERT_OK(figure.Values()->GetValueOf(figure.Variable("X2"), getter_AddRefs(stored)));
  ASSERT_OK(figure.Variable("X2")->Compute(figure.Values(), getter_AddRefs(computed)));
  // The very object in the map has to come back, not an equal copy, so pointers are compared.
  EXPECT_EQ(computed.get(), stored.get());
  for (const char* name : {"AR", "PR"}) {
    ASSERT_OK(figure.Variable(name)->Compute(figure.Values(), getter_AddRefs(computed)));
    EXPECT_TRUE(do_QueryInterface<zdIPointValue>(computed)) << name;
  }
}

TEST(UserPolygon, MeasuresNothingFromAnUnreadableVertex) {
  const Figure figure(UserPolygon(3), With(kTriangle, {{"X1", 2, 3}, {"Xpi", 1, 2}}));
  // From here on vertex 3 has no value, and whatever is measured from it has to fail.
  ASSERT_OK(figure.Values()->SetValueOf(figure.Variable("X3"), nullptr));
  nsCOMPtr<zdIValue> value;
  for (const std::string& name :
    Split("X3 X3X X2-3 X3-1L AR Perimeter ThetaInt1 Windedness BBoxTR")) {
    EXPECT_EQ(
      figure.Variable(name)->Compute(figure.Values(), getter_AddRefs(value)), NS_ERROR_FAILURE)
      << name;
  }
  // What does not need vertex 3 is still computed. The mean counts it as (0, 0) but divides by
  // three all the same: (2, 3) and (4, 0) add up to (6, 3), which gives (2, 1).
  figure.Expect({{"X3"}, {"X1-2", 2, -3}, {"XM", 2, 1}, {"Xpi", 1, 2}, {"SR", 1, 0}});
}

TEST(UserPolygon, HandsOutOnlyAFinitePointForAVertex) {
  const Figure figure(UserPolygon(3), kTriangle);
  nsCOMPtr<zdIValue> notFinite;
  nsCOMPtr<zdIValue> real;
  // One value has the right type but a coordinate that is not a number, and the other is a real
  // where a point belongs.
  Require(StateSystem()->CreatePointValue(NAN, 1, getter_AddRefs(notFinite)));
  Require(StateSystem()->CreateRealValue(2, getter_AddRefs(real)));
  ASSERT_OK(figure.Values()->SetValueOf(figure.Variable("X2"), notFinite));
  ASSERT_OK(figure.Values()->SetValueOf(figure.Variable("X3"), real));
  nsCOMPtr<zdIValue> value;
  for (const char* name : {"X2", "X3"}) {
    EXPECT_EQ(
      figure.Variable(name)->Compute(figure.Values(), getter_AddRefs(value)), NS_ERROR_FAILURE)
      << name;
    // The failed call must leave no value behind either.
    EXPECT_FALSE(value) << name;
  }
}

TEST(UserPolygon, RefusesWhatIsDetermined) {
  // Sides close up to a loop, so three of them settle the fourth, and two neighbouring vertices
  // settle the side between them. Diagonals are refused even when nothing else is driven.
  ExpectFree(UserPolygon(4), {
                               {"", "X1-2 X3-4 X4-1T", "X1-3 X1-4 X2-4L"},
                               {"X1 X2 X3", "X4 X3-4", "X1-2 X2-3"},
                               {"X1-2 X2-3 X3-4", "X1", "X4-1"},
                               {"X1-2 X2-3 X3-4 X4-1", kRefused},
                               {"X1 X2 X1-2", kRefused},
                             });
}

TEST(UserPolygon, HoldsWhatIsNotDragged) {
  // A moving vertex holds the others in place, while a driven side leaves its own end out of the
  // list, since that has to move: X4-1L does not hold X1.
  ExpectHolds(UserPolygon(4), {
                                {"X3", "X3 X4 X2 X1"},
                                {"X2Y MouseMove", "X2Y X2X MouseMove X4 X3 X1"},
                                {"X4-1L", "X4-1L X4-1T X4 X3 X2"},
                                {"X2-3 X1-2", "X2-3 X1-2 X4 X1"},
                                {"X1 X1-2", "X1 X1-2 X4 X3"},
                                {"X2 X4-1 X1-2 X3", "X2 X4-1 X1-2 X3"},
                              });
}

TEST(UserPolygon, FollowsItsVerticesAndSides) {
  // Sides 3-1 and 1-2 form one run that starts at X3, so (0, 3) leads to (2, 3) and then (3, 4).
  // If a vertex of the run is dragged, the run is laid out from there in both directions: X3 at
  // (1, 4) less (-4, 3) gives X2 (5, 1). For X2SR, going from (4, 0) to (0, 8) doubles the figure
  // and turns it a quarter about the pivot, which takes X3 to (-6, 0).
  ExpectDrags(UserPolygon(3),
    {
      {"a vertex moves alone", kTriangle, {{"X3X", 1}}, {{"X3", 1, 3}, {"X2", 4, 0}}},
      {"a side moves its end", kTriangle, {{"X3-1", 1, -1}}, {{"X1", 1, 2}, {"X3", 0, 3}}},
      {"no length keeps the direction", kTriangle, {{"X3-1L", 0}}, {{"X3-1", 0, -1e-6}}},
      {"a run hangs from its start", kTriangle, {{"X1-2", 1, 1}, {"X3-1", 2, 0}},
        {{"X1", 2, 3}, {"X2", 3, 4}, {"X3", 0, 3}}},
      {"or from a dragged vertex at its end", kTriangle, {{"X3", 1, 4}, {"X1-2"}, {"X2-3"}},
        {{"X1", 1, 1}, {"X2", 5, 1}}},
      {"or in its middle", kTriangle, {{"X2", 5, 1}, {"X1-2"}, {"X2-3"}},
        {{"X1", 1, 1}, {"X2", 5, 1}, {"X3", 1, 4}}},
      {"rescaled by a vertex", kTriangle, {{"X2SR", 0, 8}}, {{"X3", -6, 0}}},
    });
  // With X1 and X3 fixed, vertex 2 cannot satisfy both sides. If X2-3 comes last, X2 is (2, 2)
  // less (0, 1); if X1-2 does, X2 is X1 plus (5, 0).
  ExpectDrags(UserPolygon(4),
    {
      {"between two vertices the last side wins", kSquare,
        {{"X1"}, {"X3"}, {"X1-2", 5, 0}, {"X2-3", 0, 1}}, {{"X2", 2, 1}, {"X3", 2, 2}}},
      {"whichever it is", kSquare, {{"X1"}, {"X3"}, {"X2-3", 0, 1}, {"X1-2", 5, 0}},
        {{"X2", 5, 0}, {"X3", 2, 2}}},
    });
}

TEST(UserPolygon, FollowsALongRunOfSidesByTheirComponents) {
  Settings driven;
  // The loop stops before the closing side 64-1, which the other 63 determine. Each of those adds
  // (1, 2), so X64 ends at (63, 126).
  for (int k = 1; k < 64; ++k) {
    const std::string side = 'X' + std::to_string(k) + '-' + std::to_string(k + 1);
    driven.push_back({side + 'X', 1});
    driven.push_back({side + 'Y', 2});
  }
  ExpectDrags(UserPolygon(64), {{"all but one", {}, driven, {{"X1", 0, 0}, {"X64", 63, 126}}}});
}

TEST(UserPolygon, CarriesItsPivotAlong) {
  // The pivot starts in the middle of the side between (0, 2) and (0, 0).
  const auto pivotOn = [](double from, double to) {
    return With(kSquare, {{"PivotLine", from, to}, {"Xpi", 0, 1}});
  };
  const Settings raised = {{"X4", 0, 6}};
  // Raising X4 to (0, 6) moves the middle of that side to (0, 3) and the mean of the four vertices
  // to (1, 2). Unlike in the regular polygon, indices do not wrap round here: a line to a vertex
  // beyond the fourth counts as no side, and the pivot goes to the mean.
  ExpectDrags(UserPolygon(4),
    {
      {"on a side named backwards", pivotOn(1, 4), raised, {{"Xpi", 0, 3}}},
      {"which may stay as it is", pivotOn(1, 4), {{"X3", 3, 3}}, {{"Xpi", 0, 1}}},
      {"from a diagonal it goes to the mean", pivotOn(1, 3), raised, {{"Xpi", 1, 2}}},
      {"and from a vertex that is lacking", pivotOn(4, 5), raised, {{"Xpi", 1, 2}}},
      {"however far off", pivotOn(4000000001, 4000000002), raised, {{"Xpi", 1, 2}}},
    });
}

}  // namespace
}  // namespace test
