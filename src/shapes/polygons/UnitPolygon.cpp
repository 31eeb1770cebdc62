#include "UnitPolygon.h"

#include <algorithm>

namespace zandparts {
namespace {

/// So many steps of a full turn. Whole quarters are turned exactly, which keeps a square square.
zdVector2D Direction(int steps, int count) {
  zdVector2D direction = Polar(1, kHalfPi * (4 * steps % count) / count);
  for (int quarters = 4 * steps / count; quarters > 0; --quarters) direction = direction.Left();
  return direction;
}

}  // namespace

UnitPolygon::UnitPolygon(int count) : mVertices(count), mSides(count) {
  zdVector2D vertex;
  zdVector2D sum;
  for (int i = 0; i < count; ++i) {
    mVertices[i] = vertex;
    mSides[i] = Direction(i, count);
    mHeight = std::max(mHeight, vertex.y);
    sum += vertex;
    vertex += mSides[i];
  }
  mCentre = sum / count;
}

}  // namespace zandparts
