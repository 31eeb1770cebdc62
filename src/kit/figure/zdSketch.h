#pragma once

#include "figure/zdDrivers.h"
#include "figure/zdGiven.h"

namespace zandparts {

/// A figure taken apart for a drag. The drivers move its vertices and sides one by one, heedless
/// of each other; the figure's rules then make a figure of them again.
template <int Count>
struct zdSketch {
  zdRing<zdVector2D, Count> vertex;
  zdRing<zdVector2D, Count> side;
  zdRing<zdVector2D, Count> oldVertex;
  zdGiven<Count> given;

  template <class Figure>
  explicit zdSketch(const Figure& figure) {
    for (int i = 1; i <= Count; ++i) {
      vertex[i] = oldVertex[i] = figure.GetVertex(i);
      side[i] = figure.GetSide(i);
    }
  }

  /// Marks the driver as given, and moves its vertex or side. What a size does is up to the figure.
  void Apply(const zdDriver& driver) {
    given.Mark(driver);
    if (driver.IsVertex()) driver.ApplyTo(vertex[driver.VertexIndex()]);
    if (driver.IsSide()) driver.ApplyTo(side[driver.VertexIndex()]);
  }

  bool HasMoved(int k) const { return !(vertex[k] - oldVertex[k]).IsTiny(); }
  /// What side k would have to be to join its two vertices.
  zdVector2D Span(int k) const { return vertex[k + 1] - vertex[k]; }

  /// Moves one end of side k to where the side and its other end put it.
  void LayStart(int k) { vertex[k] = vertex[k + 1] - side[k]; }
  void LayEnd(int k) { vertex[k + 1] = vertex[k] + side[k]; }

  /// Lays the other vertices out from this one, along the sides. The side that is not used
  /// is the one before the side that arrives here.
  void FollowFrom(int k) {
    for (int i = k; i < k + Count - 2; ++i) LayEnd(i);
    LayStart(k - 1);
  }
};

}  // namespace zandparts
