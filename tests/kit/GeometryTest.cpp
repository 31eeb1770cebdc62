/*
 * Checks the plane geometry helpers against results worked out by hand: transforms, angle wrapping
 * and unit vectors.
 */
#include <gtest/gtest.h>

#include "geometry/zdTransform2D.h"
#include "geometry/zdTurn.h"

namespace zandparts {
namespace {

void ExpectNear(zdVector2D actual, zdVector2D expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST(Geometry, TransformsInTheOrderOfTheCalls) {
  zdTransform2D map;
  map.ScaleRotateTranslate(2, 3, kHalfPi, 1, 0);
  // Scaling gives (2, 3), the quarter turn (-3, 2) and the shift (-2, 2); the later Scale then
  // acts on that result.
  ExpectNear(map.TransformPoint({1, 1}), {-2, 2});
  map.Scale(2, -1);
  ExpectNear(map.TransformPoint({1, 1}), {-4, -2});
  ExpectNear(RotatePointAbout({2, 1}, zdTurn::By(kHalfPi), {1, 1}), {1, 2});
}

TEST(Geometry, WrapsAngles) {
  EXPECT_DOUBLE_EQ(ReduceAngle(-kHalfPi), 1.5 * kPi);
  EXPECT_EQ(ReduceAngle(kTwoPi), 0);
  EXPECT_DOUBLE_EQ(WrapToRange(-kPi, kPi, 1.5 * kPi), -kHalfPi);
  // The range leaves out its lower end, so -pi comes back as pi.
  EXPECT_EQ(WrapToRange(-kPi, kPi, -kPi), kPi);
  EXPECT_EQ((-zdVector2D{1, 0}).Angle(), kPi);
}

TEST(Geometry, KeepsItsBearingsAtTheExtremes) {
  EXPECT_TRUE(IsNearZero(9.9e-7) && !IsNearZero(1e-6) && !IsNearZero(-1e-6));
  // Squaring these components would overflow, or underflow in the next case.
  ExpectNear(zdVector2D{3e200, 4e200}.Unit(), {0.6, 0.8});
  ExpectNear(zdVector2D{3e-200, 4e-200}.Unit(), {0.6, 0.8});
  ExpectNear(zdVector2D{}.Unit(), {1, 0});
}

}  // namespace
}  // namespace zandparts
