#pragma once

#include "geometry/zdVector2D.h"

namespace zandparts {

/// The affine map (x, y) -> (a x + b y + tx, c x + d y + ty), at first the identity. Each
/// operation is applied after what the map does already.
struct zdTransform2D {
  double a = 1, b = 0, tx = 0;
  double c = 0, d = 1, ty = 0;

  void Translate(double dx, double dy) { Concat({1, 0, dx, 0, 1, dy}); }
  void Scale(double sx, double sy) { Concat({sx, 0, 0, 0, sy, 0}); }

  void Rotate(double angle) {
    const auto [cos, sin] = Polar(1, angle);
    Concat({cos, -sin, 0, sin, cos, 0});
  }

  void Concat(const zdTransform2D& next) {
    const zdVector2D xAxis = next.TransformVector({a, c});
    const zdVector2D yAxis = next.TransformVector({b, d});
    const zdVector2D origin = next.TransformPoint({tx, ty});
    *this = {xAxis.x, yAxis.x, origin.x, xAxis.y, yAxis.y, origin.y};
  }

  void ScaleRotateTranslate(double sx, double sy, double angle, double dx, double dy) {
    Scale(sx, sy);
    Rotate(angle);
    Translate(dx, dy);
  }

  zdVector2D TransformVector(zdVector2D v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  zdVector2D TransformPoint(zdVector2D p) const { return TransformVector(p) + zdVector2D{tx, ty}; }
};

/// Scales and turns the plane about a pivot, and carries the pivot to a new place.
class zdSimilarity {
 public:
  zdSimilarity(double factor, double turn, zdVector2D oldPivot, zdVector2D newPivot)
      : mFactor(factor), mOldPivot(oldPivot) {
    mMap.ScaleRotateTranslate(factor, factor, turn, newPivot.x, newPivot.y);
  }

  zdVector2D Point(zdVector2D point) const { return mMap.TransformPoint(point - mOldPivot); }
  zdVector2D Vector(zdVector2D vector) const { return mMap.TransformVector(vector); }
  double Length(double length) const { return std::abs(mFactor * length); }
  double Direction(double angle) const { return ReduceAngle(Vector(Polar(1, angle)).Angle()); }

 private:
  double mFactor;
  zdVector2D mOldPivot;
  zdTransform2D mMap;
};

}  // namespace zandparts
