#pragma once

#include <memory>

#include "UnitPolygon.h"
#include "figure/zdFigure.h"
#include "handles/zdHandleSet.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//       4
//    5     3       "Width" is the length of a side, and "Height" is measured from a side to the
//     1---2        side or the vertex opposite.
struct RegularPolygon : zdFigure<RegularPolygon> {
  std::shared_ptr<const UnitPolygon> unit;
  zdVector2D corner;
  zdVector2D base;
  std::int32_t windedness = 0;

  static constexpr std::tuple kHandles{zdHandle{"X1", &RegularPolygon::corner},
                                       zdHandle{"X1-2", &RegularPolygon::base}};

  explicit RegularPolygon(int count) : unit(std::make_shared<UnitPolygon>(count)) {}

  int VertexCount() const { return unit->Count(); }

  /// What a vector of the unit polygon is in this one.
  zdVector2D FromUnit(zdVector2D v) const { return FromUnit(v, Inward(base, windedness)); }

  zdVector2D GetVertex(int index) const { return corner + FromUnit(unit->Vertex(index)); }
  zdVector2D GetSide(int index) const { return FromUnit(unit->Side(index)); }
  zdVector2D GetMean() const { return corner + FromUnit(unit->Centre()); }

  /// A large polygon compares only the vertices on either side of the one that reaches furthest
  /// out each way: no other comes within rounding of them. So the box is the one of all vertices.
  zdBox GetBounds() const {
    const zdVector2D in = Inward(base, windedness);
    const auto vertex = [&](int index) { return corner + FromUnit(unit->Vertex(index), in); };
    if (VertexCount() <= kBoundsFromEveryVertex || !IsModest(corner) || !IsModest(base)) {
      return zdBox::Of(VertexCount(), vertex);
    }
    zdBox box = zdBox::Around(vertex(1));
    // The furthest along y is a quarter turn round from the furthest along x, the way that the
    // polygon winds.
    const double alongX = PlaceTowards({base.x, in.x});
    const double quarter = (windedness == 0 ? 1 : -1) * VertexCount() / 4.0;
    for (const double forward : {alongX, alongX + quarter}) {
      // It reaches furthest back half a turn round from where it reaches furthest forward.
      for (const double place : {forward, forward + VertexCount() / 2.0}) {
        const int furthest = 1 + static_cast<int>(std::lround(place));
        for (int step = -1; step <= 1; ++step) {
          box.Include(vertex(RingIndex(furthest + step, VertexCount())));
        }
      }
    }
    return box;
  }

  double GetArea() const { return unit->Area() * Dot(base, base); }
  double GetPerimeter() const { return VertexCount() * base.Length(); }
  /// A single point has none.
  double GetInteriorAngle(int) const {
    return VertexCount() == 1 ? std::nan("") : (VertexCount() - 2) * kPi / VertexCount();
  }
  zdQuantity GetSizePair(zdSizePairMode) const {
    return SizePair(base.Length(), unit->Height() * base.Length());
  }

  /// The indices wrap round, and a line to either neighbour names the side that leaves its start.
  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    const int from = Wrap(line.from);
    const int next = RingIndex(from + 1, VertexCount());
    const int previous = RingIndex(from - 1, VertexCount());
    if (line.from == 0 || (Wrap(line.to) != next && Wrap(line.to) != previous)) return std::nullopt;
    return zdSegment{GetVertex(from), GetVertex(next)};
  }
  std::optional<zdVector2D> GetPivotHome(zdPivotLine) const { return GetMean(); }

  void AfterTransform(const RegularPolygon& before) { base = NonZero(base, before.base); }

  /// Its angles are those of every polygon with its count, and its sizes are those of its base.
  std::optional<int> ReadsFor(const zdRole& role, const zdHandleSet& handles) const {
    if (role.Is(zdKind::InteriorAngle)) return 0;
    const bool isPerimeter = role.Is(zdPairMode::Perimeter) && role.IsComponent();
    if (!role.IsSize() && !isPerimeter) return std::nullopt;
    return handles.ReadsTo(zdRole(zdKind::Vector, zdVectorMode::BetweenVertices, 1, 2));
  }

 private:
  static constexpr int kBoundsFromEveryVertex = 20;

  /// The same, with the unit polygon's upward axis worked out already.
  zdVector2D FromUnit(zdVector2D v, zdVector2D in) const { return v.x * base + v.y * in; }

  /// Far from overflowing, however many vertices there are.
  static bool IsModest(zdVector2D v) { return std::abs(v.x) < 1e300 && std::abs(v.y) < 1e300; }

  /// How many steps round from vertex 1 the unit polygon lies furthest along `way`, where vertex 1
  /// lies below its centre, half a step round from straight down.
  double PlaceTowards(zdVector2D way) const {
    const double step = kTwoPi / VertexCount();
    return (way.Angle() + kHalfPi + step / 2) / step;
  }

  int Wrap(std::uint32_t index) const {
    return RingIndex(static_cast<int>(index % VertexCount()), VertexCount());
  }
};

struct RegularPolygonRules;
using zdRPModel = zdFigureModel<RegularPolygon, RegularPolygonRules>;

}  // namespace zandparts
