// The one place where a figure's value type meets the numbers of its handles.
#pragma once

#include <memory>

#include "figure/zdFigure.h"
#include "figure/zdGeometry.h"

namespace zandparts {

/// Maps each of a figure's own handles as its kind demands. An interior angle stays as it is.
void TransformHandles(zdHandleValues& values, const zdSimilarity& similarity);

/// The component's number out of those of its whole; a whole variable is passed through.
zdQuantity TakeComponent(const zdRole& role, const zdQuantity& whole);

/// All but the drag, which zdDragFrame adds.
template <class Figure>
class zdGeometryOf : public zdGeometry {
 public:
  using FigureType = Figure;

  /// `blank` is the figure before its handles are read; a polygon's knows its vertex count.
  explicit zdGeometryOf(Figure blank) : mBlank(std::move(blank)) {}

  int VertexCount() const final { return mBlank.VertexCount(); }
  int OwnHandleCount() const final { return mBlank.HandleCount(); }
  std::optional<int> OwnSlotOf(std::string_view name, const zdRole& role) const final {
    return mBlank.SlotOf(name, role);
  }
  bool KeepsWindedness() const final { return Figure::KeepsWindedness(); }

  /// A figure may know that some of its values need fewer handles than the common rules say.
  int ReadsFor(const zdRole& role, const zdHandleSet& handles) const override {
    if constexpr (requires { mBlank.ReadsFor(role, handles); }) {
      if (const std::optional<int> reads = mBlank.ReadsFor(role, handles)) return *reads;
    }
    return handles.ReadsFor(role);
  }

  /// A value whose handles all hold what they held when it was last worked out is the same, and
  /// is not worked out again.
  nsresult Compute(const zdRole& role, const zdHandleSet& handles, int reads,
                   zdIStateSystemService& service, zdIValueMap& map, zdKnownValue& known,
                   zdIValue** value) const override {
    zdHandleValues values(handles);
    const zdHandleSet::Mark mark = handles.Now();
    values.ReadFirst(map, reads);  // What is not read counts as zero.
    const std::optional<std::uint64_t> changes = handles.ChangesSince(mark, values.ReadCount());
    if (changes && *changes == known.changes) return MakeValue(service, known.quantity, value);
    const zdQuantity quantity = Evaluate(role, values);
    if (changes) known = {*changes, quantity};
    return MakeValue(service, quantity, value);
  }

  double GetArea(const zdHandleValues& values) const final {
    return Figure::kRescalesByArea ? Load(values).GetArea() : 0;
  }
  double GetPerimeter(const zdHandleValues& values) const final {
    return Load(values).GetPerimeter();
  }
  zdVector2D GetVertex(const zdHandleValues& values, int index) const final {
    return Load(values).GetVertex(index);
  }

  void ApplyTransform(zdHandleValues& values, const zdSimilarity& similarity) const final {
    const Figure before = Load(values);
    TransformHandles(values, similarity);
    Figure after = Load(values);
    after.AfterTransform(before);
    Store(after, values);
  }

 protected:
  zdQuantity Evaluate(const zdRole& role, const zdHandleValues& values) const {
    const Figure figure = Load(values);
    if (role.IsSide() && role.IsLength()) {
      return {zdValueType::Length, {figure.GetVectorLength(role.VertexIndex(), role.EndIndex())}};
    }
    if (role.IsSide() && role.IsDirection()) {
      return {zdValueType::Real, {figure.GetVectorDirection(role.VertexIndex(), role.EndIndex())}};
    }
    return TakeComponent(role, EvaluateWhole(role, figure, values));
  }

  using enum zdSharedHandle;

  static void Assign(zdVector2D& to, zdVector2D from) { to = from; }
  static void Assign(zdVector2D& to, double from) { to = {from, 0}; }
  static void Assign(double& to, zdVector2D from) { to = from.x; }

  Figure Load(const zdHandleValues& values) const {
    Figure figure = mBlank;
    figure.ForEachHandle([&](int slot, auto& member) { Assign(member, values[slot]); });
    if constexpr (Figure::KeepsWindedness()) {
      figure.windedness = static_cast<std::int32_t>(values[Windedness].x);
    }
    return figure;
  }

  static void Store(Figure& figure, zdHandleValues& values) {
    figure.ForEachHandle([&](int slot, const auto& member) { Assign(values[slot], member); });
    if constexpr (Figure::KeepsWindedness()) values[Windedness].x = figure.windedness;
  }

  static void PutPivotBack(const Figure& before, const Figure& after, zdHandleValues& values) {
    const zdPivotLine line = {static_cast<std::uint32_t>(values[PivotLine].x),
                              static_cast<std::uint32_t>(values[PivotLine].y)};
    zdVector2D& pivot = values[Pivot];
    const std::optional<zdSegment> oldSide = before.GetPivotSide(line);
    const std::optional<zdSegment> newSide = after.GetPivotSide(line);
    if (!oldSide || !newSide) {
      pivot = after.GetPivotHome(line).value_or(pivot);
    } else if (const std::optional<double> fraction = oldSide->FractionOf(pivot)) {
      pivot = newSide->At(*fraction);
    }
  }

 private:
  static zdQuantity EvaluateWhole(const zdRole& role, const Figure& figure,
                                  const zdHandleValues& values) {
    switch (role.WholeKind()) {
      case zdKind::Pair: return EvaluatePair(role, figure, values[ScaleRotation]);
      case zdKind::InteriorAngle:
        return {zdValueType::Length, {figure.GetInteriorAngle(role.VertexIndex())}};
      case zdKind::PivotLine: return {zdValueType::IntegerPair, values[PivotLine]};
      case zdKind::Windedness:
        return {zdValueType::Integer, {static_cast<double>(figure.GetWindedness())}};
      case zdKind::SizePair:
        if constexpr (requires { &Figure::GetSizePair; }) {
          return figure.GetSizePair(role.WholeMode<zdSizePairMode>());
        }
        [[fallthrough]];
      default: return {zdValueType::Point, EvaluatePoint(role, figure, values[Pivot])};
    }
  }

  /// Points, vectors and the corners of the box.
  static zdVector2D EvaluatePoint(const zdRole& role, const Figure& figure, zdVector2D pivot) {
    if (role.IsVertex() || role.Is(zdPointMode::VertexCopy)) {
      return figure.GetVertex(role.VertexIndex());
    }
    if (role.IsSide()) return figure.GetVector(role.VertexIndex(), role.EndIndex());
    if (role.Is(zdVectorMode::FromPivot)) return figure.GetVertex(role.EndIndex()) - pivot;
    if (role.Is(zdPointMode::Mean)) return figure.GetMean();
    if (!role.Is(zdKind::BoundsCorner)) return pivot;
    const zdBox box = figure.GetBounds();
    return role.WholeMode<zdCornerMode>() == zdCornerMode::TopRight ? box.topRight : box.bottomLeft;
  }

  static zdQuantity EvaluatePair(const zdRole& role, const Figure& figure, zdVector2D stored) {
    const double rotation = ReduceAngle(stored.y);
    if (role.Is(zdPairMode::Area)) return MagnitudeAngle(std::abs(figure.GetArea()), rotation);
    if (role.Is(zdPairMode::Perimeter)) return MagnitudeAngle(figure.GetPerimeter(), rotation);
    return {zdValueType::Point, {stored.x, rotation}};
  }

  const Figure mBlank;
};

}  // namespace zandparts
