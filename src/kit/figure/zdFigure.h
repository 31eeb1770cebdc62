#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "figure/zdHandle.h"
#include "figure/zdPivotLine.h"
#include "geometry/zdBox.h"
#include "geometry/zdRing.h"
#include "geometry/zdSegment.h"
#include "geometry/zdTurn.h"
#include "geometry/zdWindedness.h"
#include "variables/zdQuantity.h"
#include "variables/zdRole.h"

namespace zandparts {

/// The base of a figure's value type. The figure's members are its own handles, and `windedness`
/// if "Windedness" is one of them. It must supply
///
///     static constexpr int kVertexCount;
///     static constexpr std::tuple kHandles{zdHandle{"X1", &Figure::corner}, ...};
///     zdVector2D GetVertex(int index) const;
///
/// and, if it has any size pairs, `zdQuantity GetSizePair(zdSizePairMode) const`. What follows
/// treats the figure as the polygon through its vertices; a figure hides what is different for it.
template <class Figure>
struct zdFigure {
  // Geometry

  static constexpr int VertexCount() { return Figure::kVertexCount; }

  /// From this vertex to the next. A figure that has its sides as handles gives them exactly.
  zdVector2D GetSide(int index) const {
    return Self().GetVertex(Next(index)) - Self().GetVertex(index);
  }

  zdVector2D GetVector(int from, int to) const {
    return to == Next(from) ? Self().GetSide(from) : Self().GetVertex(to) - Self().GetVertex(from);
  }

  /// The "L" and the "T" of a vector between vertices.
  double GetVectorLength(int from, int to) const { return Self().GetVector(from, to).Length(); }
  double GetVectorDirection(int from, int to) const { return Self().GetVector(from, to).Angle(); }

  /// "XM"
  zdVector2D GetMean() const {
    zdVector2D sum;
    for (int i = 1; i <= Self().VertexCount(); ++i) sum += Self().GetVertex(i);
    return sum / Self().VertexCount();
  }

  zdBox GetBounds() const {
    return zdBox::Of(Self().VertexCount(), [this](int i) { return Self().GetVertex(i); });
  }

  /// May be signed; "Area" is its size.
  double GetArea() const { return 0; }
  /// False for a figure that reports an area but cannot be rescaled by it.
  static constexpr bool kRescalesByArea = true;

  double GetPerimeter() const {
    double sum = 0;
    for (int i = 1; i <= Self().VertexCount(); ++i) sum += Self().GetSide(i).Length();
    return sum;
  }

  std::int32_t GetWindedness() const {
    if constexpr (KeepsWindedness()) return Self().windedness;
    return 0;
  }

  double GetInteriorAngle(int index) const {
    const zdVector2D arriving = Self().GetSide(RingIndex(index - 1, Self().VertexCount()));
    return InteriorAngle(kPi + arriving.Angle() - Self().GetSide(index).Angle(),
                         Self().GetWindedness());
  }

  // The pivot after a drag

  /// The side along which the pivot keeps its place, if the line names one.
  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    if (!StartsAtVertex(line)) return std::nullopt;
    const int from = static_cast<int>(line.from);
    if (line.to != static_cast<std::uint32_t>(Next(from))) return std::nullopt;
    return zdSegment{Self().GetVertex(from), Self().GetVertex(Next(from))};
  }

  /// Where the pivot goes when the line names no side; with no answer it stays.
  std::optional<zdVector2D> GetPivotHome(zdPivotLine line) const {
    if (StartsAtVertex(line)) return std::nullopt;
    return Self().GetMean();
  }

  /// Adjusts the figure after its handles have been rescaled from those of `before`.
  void AfterTransform(const Figure& /*before*/) {}

  // Handles

  static constexpr bool KeepsWindedness() {
    return requires(Figure figure) { figure.windedness; };
  }

  static constexpr int HandleCount() { return std::tuple_size_v<decltype(Figure::kHandles)>; }

  static std::optional<int> SlotOf(std::string_view name, const zdRole& /*role*/) {
    std::optional<int> found;
    ForEachRow([&](int slot, const auto& row) {
      if (row.name == name) found = slot;
    });
    return found;
  }

  /// Calls `visit(slot, member)` for each of the figure's own handles.
  template <class Visit>
  void ForEachHandle(Visit visit) {
    ForEachRow(
        [&](int slot, const auto& row) { visit(slot, static_cast<Figure&>(*this).*row.member); });
  }

 protected:
  const Figure& Self() const { return static_cast<const Figure&>(*this); }

 private:
  int Next(int index) const { return RingIndex(index + 1, Self().VertexCount()); }

  bool StartsAtVertex(zdPivotLine line) const {
    return line.from >= 1 && line.from <= static_cast<std::uint32_t>(Self().VertexCount());
  }

  template <class Visit>
  static void ForEachRow(Visit visit) {
    int slot = 0;
    std::apply([&](const auto&... row) { (visit(slot++, row), ...); }, Figure::kHandles);
  }
};

}  // namespace zandparts
