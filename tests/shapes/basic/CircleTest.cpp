/*
 * Checks a circle given by its centre and one point on its rim. The tests compare the names it
 * lists, its derived values, the constraints it takes together and its shape after a drag. The
 * radius has both a length and a direction, so several rows check which of the two a drag changes
 * and which it keeps.
 */
#include "Figure.h"

namespace test {
namespace {

const Settings kRadiusFour = {{"Xr", 4, 0}};

TEST(Circle, DeclaresItsVariablesInOrder) {
  const Figure circle("CIRCLE");
  EXPECT_EQ(circle.Handles(), "Xc Xr Xpi SR PivotLine");
  EXPECT_EQ(circle.Usable(),
    "Xc XcX XcY XcSR XcSRX XcSRY Xr XrX XrY XrSR XrSRX XrSRY Xp XpX XpY Xpi XpiX XpiY "
    "XM XMX XMY Xc-r Xc-rX Xc-rY Xc-rL Xc-rT X0-r X0-rX X0-rY X0-rL X0-rT "
    "X0-c X0-cX X0-cY X0-cL X0-cT SR Rotation Scale AR Area PR Perimeter RA Angle Radius "
    "DOA OrthoAngle Diameter PivotLine BBoxTR BBoxTRX BBoxTRY MouseMove "
    "BBoxBL BBoxBLX BBoxBLY");
}

TEST(Circle, ComputesItsVariables) {
  const double angle = std::atan2(4, 3);
  // The rim point lies (3, 4) from the centre, hence the radius of 5 and a box from 1 - 5 to 1 +
  // 5. A rotation of 7 comes back less one full turn.
  Figure("CIRCLE", {{"Xc", 1, 1}, {"Xr", 4, 5}, {"SR", 1, 7}})
    .Expect({{"RA", 5, angle}, {"Diameter", 10}, {"OrthoAngle", angle + kPi / 2},
      {"AR", 25 * kPi, 7 - 2 * kPi}, {"Perimeter", 10 * kPi}, {"XM", 1, 1}, {"Xc-r", 3, 4},
      {"X0-r", 4, 5}, {"BBoxTR", 6, 6}, {"BBoxBL", -4, -4}});
}

TEST(Circle, FixesItsRimOrItsSize) {
  ExpectFree("CIRCLE", {
                         {"Radius", "Xc XcX Angle", "RA DOA Diameter OrthoAngle Xc-r Xc-rL Xr XrY"},
                         {"DOA", "Xc", "RA Radius Angle Diameter Xr"},
                         {"Xc", "Xr Radius DOA"},
                         {"Xr", "Xc", "Radius DOA"},
                         {"Xc Radius", "Angle"},
                         {"Radius Xr", kRefused},
                         {"Radius MouseMove", kRefused},
                       });
}

TEST(Circle, HoldsWhatIsNotDragged) {
  ExpectHolds("CIRCLE", {
                          {"Xc", "Xc Xr"},
                          {"XrX", "XrX XrY Xc Xc"},
                          {"Xr MouseMove", "Xr MouseMove Xc"},
                          {"Xc-rL", "Xc-rL Xc-rT Xc"},
                          {"Diameter", "Diameter Xc OrthoAngle"},
                          {"Diameter Angle", "Diameter Angle Xc"},
                        });
}

TEST(Circle, IsReshaped) {
  // A radius of 0 leaves 1e-6 and a diameter of 0 half of that, so the direction survives. When RA
  // gives the angle as well, the radius may reach 0. OrthoAngle is a quarter turn ahead of the
  // radius, so a DOA of (6, 0) puts the rim point 3 away at -kPi / 2.
  ExpectDrags("CIRCLE",
    {
      {"the centre leaves the rim", kRadiusFour, {{"Xc", 1, 0}}, {{"Radius", 3}, {"Xpi", 1, 0}}},
      {"the centre with a radius", kRadiusFour, {{"Xc", 1, 1}, {"Radius"}}, {{"Xr", 5, 1}}},
      {"the rim", kRadiusFour, {{"Xr", 0, 2}}, {{"Xc", 0, 0}, {"Radius", 2}, {"Xpi", 0, 0}}},
      {"no radius", kRadiusFour, {{"Radius", 0}}, {{"Xr", 1e-6, 0}}},
      {"radius and angle go down to zero", kRadiusFour, {{"RA", 0, 1}}, {{"Xr", 0, 0}}},
      {"no diameter", kRadiusFour, {{"Diameter", 0}}, {{"Xr", 5e-7, 0}}},
      {"the diameter", kRadiusFour, {{"Diameter", 10}}, {{"Xr", 5, 0}}},
      {"across the radius", kRadiusFour, {{"OrthoAngle", kPi}}, {{"Xr", 0, 4}}},
      {"both across", kRadiusFour, {{"DOA", 6, 0}}, {{"Xr", 0, -3}}},
      {"one of each pair", kRadiusFour, {{"Diameter", 10}, {"Angle", kPi / 2}}, {{"Xr", 0, 5}}},
      {"a pivot on the radius", With(kRadiusFour, {{"PivotLine", 1, 2}, {"Xpi", 3, 0}}),
        {{"Xr", 0, 8}}, {{"Xpi", 0, 6}}},
    });
}

}  // namespace
}  // namespace test
