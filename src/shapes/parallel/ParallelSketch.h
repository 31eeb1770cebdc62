// The drag rules that the parallel lines and the trapezium have in common.
#pragma once

#include "Trapezium.h"
#include "TwoSegments.h"
#include "figure/zdSketch.h"

namespace zandparts {

/// A rule has done its work when vertex 1, the base, the top and side 4 are settled.
class ParallelSketch : protected zdSketch<4> {
 protected:
  explicit ParallelSketch(const Trapezium& before) : zdSketch(before), mBefore(before) {}

  /// The leg, 2 or 4, that has vertex k, and the vertices at the far ends of its leg and segment.
  static constexpr int LegAt(int k) { return k == 2 || k == 3 ? 2 : 4; }
  static constexpr int AlongLeg(int k) { return 5 - k; }
  static constexpr int AlongSegment(int k) { return k % 2 == 1 ? k + 1 : k - 1; }

  /// Sizes are the base and side 4 under other names.
  void Resize(std::optional<double> width, std::optional<double> height);
  Trapezium Finish() const;

  /// One or two corners are given, and nothing else. The hold rule says so with "XM", except for
  /// two corners of which one comes by its coordinates.
  bool HasCornersOnly() const {
    return given.SideCount() == 0 && (given.Mean() || (given.VertexCount() == 2 && !given.Mouse()));
  }

  // Rules

  /// Places vertex k by the other three: its leg keeps its angle to the parallel sides.
  void KeepLegAngle(int k);
  /// A vertex of each segment is given. Opposite ones turn the segments with their diagonal.
  void CarrySegments();
  /// The base or the top is given, and the other turns parallel to it.
  void FollowSegment();
  /// Both legs are known. They add up to a vector along the base, which turns to it and keeps its
  /// length.
  void FitBetweenLegs();
  /// One leg takes up what the other sides have changed: side 4, unless it is given.
  void CloseRing();

  // Steps

  /// Turns the other segment parallel to segment k.
  void AlignWith(int k) { side[k + 2] = Along(Heading(k), mBefore.TopSense() * Length(k + 2)); }
  /// Lays side k out from whichever end is given.
  void Lay(int k) { given.Vertex(k) ? LayEnd(k) : LayStart(k); }
  /// Places vertex 1 by the first vertex that is given, if any is.
  void PlaceRing();
  void JoinVertices();

  /// The direction of segment k. One of no length keeps the direction that it had.
  zdVector2D Heading(int k) const;
  /// Where the leg to vertex k meets the line of the vertex's segment, given a unit vector along
  /// each. None if the leg runs along that line.
  std::optional<zdVector2D> Meet(int k, zdVector2D leg, zdVector2D heading) const;
  int FirstFreeVertex() const;

  const Trapezium mBefore;

 private:
  double Length(int k) const { return side[k].Length(); }
  void LaySegments();
};

}  // namespace zandparts
