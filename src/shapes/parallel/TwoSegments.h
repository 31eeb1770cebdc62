// What the cross, the parallel lines and the trapezium share. Each is two segments, 1-2 and 3-4,
// of which either gives the other its direction.
#pragma once

#include "geometry/zdVector2D.h"
#include "model/zdDrivingList.h"
#include "model/zdFreeList.h"

namespace zandparts {

/// The segment, 1 or 3, that has this vertex.
constexpr int SegmentAt(int vertex) { return vertex <= 2 ? 1 : 3; }

/// A drag leaves a segment kTiny long so that it keeps its direction. One that is far shorter than
/// that points wherever rounding has left it.
inline bool HasDirection(zdVector2D segment) { return !segment.IsShorterThan(1e-9); }

/// The fixed-input rule, but for a size beside two vertices, on which the figures differ.
bool CheckTwoSegments(const zdVariables& fixed, zdFreeList& free);

/// Where the three hold rules differ.
struct HoldStyle {
  bool mouseSwings;  // Under the mouse, a lone vertex does not hold the other segment.
  bool keepsMean;    // Two vertices hold "XM", and not a third vertex.
};

void HoldTwoSegments(zdDrivingList& driving, HoldStyle style);

}  // namespace zandparts
