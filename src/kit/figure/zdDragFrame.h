#pragma once

#include "figure/zdGeometryOf.h"

namespace zandparts {

/// A figure's geometry with its drag, the one frame in which every figure's rules run.
/// `Rules::Drag` is made from the figure before; it takes each driver with `Apply(driver)`, and
/// `Solve()` gives the new figure, or none if the drivers leave it undefined.
template <class Geometry, class Rules>
class zdDragFrame final : public Geometry {
 public:
  using Figure = typename Geometry::FigureType;
  using Geometry::Geometry;

  nsresult Drag(zdDrivers drivers, zdHandleUpdate& values, zdIStateSystemService& service,
                zdIValueMap& map) const override {
    NS_ENSURE_TRUE(values.ReadAll(map), NS_ERROR_FAILURE);
    const Figure before = this->Load(values);
    typename Rules::Drag drag(before);
    for (const zdDriver& driver : drivers) drag.Apply(driver);
    std::optional<Figure> after = drag.Solve();
    NS_ENSURE_TRUE(after, NS_ERROR_FAILURE);
    if constexpr (Figure::KeepsWindedness()) after->windedness = WindednessAfter(before, *after);
    this->PutPivotBack(before, *after, values);
    this->Store(*after, values);
    // Every number finite, or nothing is written.
    return values.Write(service, map, 0, zdSharedHandle::Windedness);
  }

 private:
  /// The way that the vertices run, by the sign of the area, unless the figure's rules say
  /// otherwise. A flat figure keeps the way that it had.
  static std::int32_t WindednessAfter(const Figure& before, const Figure& after) {
    if constexpr (requires { Rules::Windedness(before, after); }) {
      return Rules::Windedness(before, after);
    } else {
      return WindednessOf(after.GetArea(), before.windedness);
    }
  }
};

}  // namespace zandparts
