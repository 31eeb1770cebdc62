#pragma once

#include <vector>

#include "geometry/zdVector2D.h"

namespace zandparts {

/// The regular polygon that runs anticlockwise from (0, 0) through (1, 0). Every other one is a
/// similar copy, so a model does its trigonometry once, here.
class UnitPolygon {
 public:
  explicit UnitPolygon(int count);

  int Count() const { return static_cast<int>(mVertices.size()); }
  zdVector2D Vertex(int index) const { return mVertices[index - 1]; }
  zdVector2D Side(int index) const { return mSides[index - 1]; }
  zdVector2D Centre() const { return mCentre; }

  /// From side 1 to the side or the vertex opposite.
  double Height() const { return mHeight; }
  /// A triangle on each side, with its tip at the centre.
  double Area() const { return 0.5 * Count() * mCentre.y; }

 private:
  std::vector<zdVector2D> mVertices;
  std::vector<zdVector2D> mSides;
  zdVector2D mCentre;
  double mHeight = 0;
};

}  // namespace zandparts
