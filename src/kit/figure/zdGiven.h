#pragma once

#include <algorithm>

#include "geometry/zdRing.h"
#include "variables/zdVariableBase.h"

namespace zandparts {

/// What is fixed or driven in a figure of `Count` vertices. A component gives its whole, a side
/// has the number of the vertex where it starts, and the numbers wrap round.
template <int Count>
class zdGiven {
 public:
  zdGiven() = default;
  explicit zdGiven(const zdVariables& variables) {
    for (const zdRole* variable : variables) Mark(*variable);
  }

  void Mark(const zdRole& role) {
    if (role.IsVertex()) MarkVertex(role.VertexIndex());
    if (role.IsSide()) MarkSide(role.VertexIndex());
    mWidth |= role.IsSize() && !role.IsSecond();
    mHeight |= role.IsSize() && (role.IsWhole() || role.IsSecond());
    mMean |= role.Is(zdPointMode::Mean);
    mMouse |= role.IsMouseMove();
  }
  void MarkVertex(int index) { mVertices[index] = true; }
  void MarkSide(int index) { mSides[index] = true; }

  bool Vertex(int index) const { return mVertices[index]; }
  bool Vertices(int a, int b) const { return Vertex(a) && Vertex(b); }
  bool EitherEnd(int side) const { return Vertex(side) || Vertex(side + 1); }
  /// A vertex and the side that leaves it.
  bool VertexAndSide(int k) const { return Vertex(k) && Side(k); }
  int VertexCount() const { return static_cast<int>(std::ranges::count(mVertices, true)); }
  /// The given vertex with the lowest number, or vertex 1 if none is given.
  int Anchor() const {
    for (int k = 1; k <= Count; ++k) {
      if (Vertex(k)) return k;
    }
    return 1;
  }

  bool Side(int index) const { return mSides[index]; }
  bool Sides(int a, int b) const { return Side(a) && Side(b); }
  int SideCount() const { return static_cast<int>(std::ranges::count(mSides, true)); }

  /// The first and the second number of a size pair.
  bool Width() const { return mWidth; }
  bool Height() const { return mHeight; }
  bool Size() const { return mWidth || mHeight; }

  bool Mean() const { return mMean; }
  bool Mouse() const { return mMouse; }

 private:
  zdRing<bool, Count> mVertices;
  zdRing<bool, Count> mSides;
  bool mWidth = false;
  bool mHeight = false;
  bool mMean = false;
  bool mMouse = false;
};

}  // namespace zandparts
