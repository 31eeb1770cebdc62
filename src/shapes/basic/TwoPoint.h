// What the line and the circle share: each is held by two points.
#pragma once

#include "figure/zdSketch.h"
#include "model/zdModel.h"

namespace zandparts {

template <class Figure>
struct TwoPointFigure : zdFigure<Figure> {
  static constexpr int kVertexCount = 2;

  /// There is one side, from the first point to the second. Off it the pivot goes to the mean.
  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    return line.from == 1 ? zdFigure<Figure>::GetPivotSide(line) : std::nullopt;
  }
  std::optional<zdVector2D> GetPivotHome(zdPivotLine) const { return this->Self().GetMean(); }
};

/// The points and vectors, named "X" and `first` or `second`.
void DeclareTwoPoints(zdDeclarer& declare, const std::string& first, const std::string& second);

/// The hold rule for a drag without a point: the first point stays.
void HoldFirstPoint(zdDrivingList& driving);

/// Side 1 is the span from the first point to the second.
class TwoPointSketch : protected zdSketch<2> {
 public:
  using zdSketch::zdSketch;

 protected:
  /// Gives the span a new length, a new angle, or both.
  void Resize(std::optional<double> length, std::optional<double> angle);
  /// A given span hangs from a given point.
  void Reconcile();
};

}  // namespace zandparts
