/*
 * Builds crosses, two arms square to one another, and checks what they compute, which variables
 * may be driven together, which ones a drag holds, and where vertices and pivot end up. Start
 * values, driven values and expected values are all settings: a name with up to two numbers. A
 * drag case lists its start, then what is driven, then what is expected. A driven name without
 * numbers stands for the value it has at the start.
 */
#include "Figure.h"

namespace test {
namespace {

// (0, 0) to (4, 0), and (2, -1) to (2, 1)
const Settings kCross = {{"X1-2", 4, 0}, {"X3", 2, -1}, {"X3-4L", 2}};
// Without a length the second arm is a point at (2, -1) with no direction of its own, so a drag
// that lengthens it has to take the direction from the first arm.
const Settings kOneArm = With(kCross, {{"X3-4L", 0}});

TEST(Cross, ComputesItsVariables) {
  const Figure cross("CROSS", kCross);
  EXPECT_EQ(cross.Handles(), "X3 X1 Xpi X3-4L X1-2 SR PivotLine Windedness");
  cross.Expect({{"X4", 2, 1}, {"XM", 2, 0}, {"X3-4", 0, 2}, {"X2-3", -2, -1}, {"X4-1", -2, -1},
    {"X2-4", -2, 1}, {"WH", 4, 2}, {"BBoxTR", 4, 1}, {"BBoxBL", 0, -1}});
  // Windedness 1 turns the second arm clockwise from the first, so from (2, -1) it runs down by 2
  // to (2, -3).
  Figure("CROSS", With(kCross, {{"Windedness", 1}})).Expect({{"X4", 2, -3}});
  // Another number, here 5, gives the same vertex as no windedness at all.
  Figure("CROSS", With(kCross, {{"Windedness", 5}})).Expect({{"X4", 2, 1}});

  // Of 103 variables, five vectors between the arms are hidden with their components.
  EXPECT_EQ(Split(cross.Usable()).size(), 78U);
  // A single search for the joined names checks their order and adjacency along with their
  // presence.
  EXPECT_NE(cross.Usable().find("X0-1T XM XMX XMY SR Rotation Scale WH Width Height PivotLine "
                                "Windedness MouseMove BBoxTR"),
    std::string::npos);
}

TEST(Cross, RefusesWhatIsDetermined) {
  // A row gives what is already driven, what may still join it and what may not; kRefused marks a
  // combination that is itself turned down. X1-2 and X3-4 exclude each other because either vector
  // fixes the other's direction. X1 and X2 leave no room for Width, which is their distance.
  ExpectFree("CROSS", {
                        {"X1", "X2 X3 X1-2 X3-4 WH", "X2-3 X4-1"},
                        {"X1-2", "X1 X3", "X3-4 X3-4L WH Height"},
                        {"X3 X4", "X1", "X1-2 X1-2T Width"},
                        {"X1X X3-4", "X1Y X3", "X2 X2Y"},
                        {"X1X Width", "X1Y Height", "X2 X3X X3-4"},
                        {"X1 X2 Height", "MouseMove", "Width"},
                        {"X1-2 X3-4", kRefused},
                        {"X1 X2 X3-4L", kRefused},
                        {"Height X3-4X", kRefused},
                      });
}

TEST(Cross, HoldsWhatIsNotDragged) {
  // A row pairs what is driven with what is then held, the driven names first. A lone coordinate
  // brings in its partner, as X1X does X1Y.
  ExpectHolds("CROSS", {
                         {"X2", "X2 X3 X4"},
                         {"X4X", "X4X X4Y X1 X2"},
                         {"X1 MouseMove", "X1 MouseMove"},
                         {"X1 X2", "X1 X2 X3"},
                         {"X4 X1", "X4 X1 X2"},
                         {"X3 X2", "X3 X2 X1"},
                         {"X1X X2", "X1X X1Y X2"},
                         {"X3-4 X3", "X3-4 X3 X1"},
                         {"X1 X3-4", "X1 X3-4 X3"},
                         {"X1X X3-4", "X1X X1Y X3-4"},
                         {"X1-2L X1X", "X1-2L X1-2T X1X X1Y"},
                         {"X3-4", "X3-4 X1 X3"},
                         {"X3-4X X3-4Y", "X3-4X X3-4Y X3-4X X1"},
                         {"Width", "Width X1 Height"},
                         {"WH", "WH X1"},
                       });
}

TEST(Cross, FollowsItsVertices) {
  // Without the mouse, vertex 3 stays: the direction (0.6, 0.8) turns to (-0.8, 0.6), and twice
  // that from (2, -1) gives (0.4, 0.2). Under the mouse the other arm swings as a rigid whole. X1
  // at (4, -2) is a quarter turn about X2, so X3, at (-2, -1) from X2, goes to (1, -2) from it,
  // which is (5, -2). For X2 at (-3, -4), turning 53 degrees onto the opposite direction beats
  // turning 127, so the windedness becomes 1.
  ExpectDrags("CROSS",
    {
      {"an end carries its arm", kCross, {{"X2", 5, 1}}, {{"X1", 1, 1}, {"X4", 2, 1}}},
      {"also the second", kCross, {{"X4", 3, 3}}, {{"X3", 3, 1}, {"X2", 4, 0}}},
      {"two ends turn the other arm", kCross, {{"X1"}, {"X2", 3, 4}}, {{"X4", 0.4, 0.2}}},
      {"the first arm as well", kCross, {{"X3"}, {"X4", 5, 3}}, {{"X2", 3.2, -2.4}, {"Height", 5}}},
      {"a reversed arm leaves the other alone", kCross, {{"X1"}, {"X2", -3, 0}},
        {{"X4", 2, 1}, {"Windedness", 1}}},
      {"a second arm of no length turns nothing", kOneArm, {{"X1"}}, {{"X2", 4, 0}}},
      {"any windedness but 1 is anticlockwise", With(kCross, {{"Windedness", 2}}), {{"X3"}},
        {{"X4", 2, 1}, {"Windedness", 0}}},
      {"the mouse swings the second arm", kCross, {{"X1", 4, -2}, {"MouseMove"}},
        {{"X2", 4, 0}, {"X3", 5, -2}, {"X4", 3, -2}}},
      {"by the smaller angle", kCross, {{"X2", -3, -4}, {"MouseMove"}},
        {{"X1", 0, 0}, {"X3", 2, 1}, {"X4", 0.4, 2.2}, {"Windedness", 1}}},
      {"and the first", kCross, {{"X4", -1, -1}, {"MouseMove"}},
        {{"X1", 1, -3}, {"X2", 1, 1}, {"X3", 2, -1}, {"X4", -1, -1}}},
    });
}

TEST(Cross, FollowsItsArmsAndSizes) {
  // A size changes a length but no direction. With Width 5 and X4 at (3, 3), the height of 2 puts
  // vertex 3 at (3, 1), although vertex 3 is driven too. A length of 0 ends up as 1e-6, so that a
  // direction remains: (3, 4) shrinks to (0.6e-6, 0.8e-6).
  ExpectDrags("CROSS",
    {
      {"a second arm grows square to the first", kOneArm, {{"X3-4L", 3}},
        {{"X2", 4, 0}, {"X4", 2, 2}}},
      {"the first arm turns the second", kCross, {{"X1-2", 0, 3}}, {{"X3", 2, -1}, {"X4", 0, -1}}},
      {"both components", kCross, {{"X3-4X", -2}, {"X3-4Y", 2}}, {{"X1", 0, 0}, {"X4", 0, 1}}},
      {"an arm with a far end", kCross, {{"X2"}, {"X3-4", -3, 0}}, {{"X1", 4, -4}, {"X4", -1, -1}}},
      {"a length with a coordinate", kCross, {{"X1-2L", 5}, {"X1X", 1}},
        {{"X1", 1, 0}, {"X2", 6, 0}}},
      {"sizes keep a given end", kCross, {{"X4"}, {"WH", 6, 3}}, {{"X2", 6, 0}, {"X3", 2, -2}}},
      {"with a width, vertex 3 gives way", kCross, {{"X3"}, {"X4", 3, 3}, {"Width", 5}},
        {{"X2", 5, 0}, {"X3", 3, 1}}},
      {"or with a height", kCross, {{"X3X"}, {"X4"}, {"Height", 5}}, {{"X3", 2, -4}, {"X4", 2, 1}}},
      {"a height grows on its own side", With(kOneArm, {{"X1-2", 0, 4}}), {{"Height", 3}},
        {{"X4", -1, -1}}},
      {"no length keeps the direction", With(kCross, {{"X1-2", 3, 4}}), {{"X1-2L", 0}},
        {{"X1-2", 0.6e-6, 0.8e-6}, {"X4", 0.4, 0.2}}},
      {"a collapsed arm is restored", kCross, {{"X1-2", 0, 0}}, {{"Width", 1e-6}, {"X4", 2, 1}}},
    });
}

TEST(Cross, CarriesItsPivotAlong) {
  const auto pivotOn = [](double from, double to) {
    return With(kCross, {{"PivotLine", from, to}, {"Xpi", 4, 0}});
  };
  ExpectDrags("CROSS",
    {
      {"at an arm's end", pivotOn(1, 2), {{"X1", 0, 1}}, {{"Xpi", 4, 1}}},
      {"from an arm's start to elsewhere it stays", pivotOn(1, 3), {{"X1", 0, 1}}, {{"Xpi", 4, 0}}},
      {"else it goes to the crossing", pivotOn(2, 3), {{"X1", 0, 1}}, {{"Xpi", 2, 1}}},
    });
}

}  // namespace
}  // namespace test
