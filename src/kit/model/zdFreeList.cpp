#include "model/zdFreeList.h"

#include <algorithm>

namespace zandparts {
namespace {

/// The ways of changing a figure. Variables can be fixed together only if they share one.
enum class Way { None, Any, MovePivot, Rescale, RescaleByVertex, Reshape };

Way WayOf(const zdRole& role) {
  if (role.IsVertex() || role.IsSide() || role.IsSize()) return Way::Reshape;
  if (role.Is(zdPointMode::VertexCopy)) return Way::RescaleByVertex;
  if (role.Is(zdPointMode::Position) || role.Is(zdKind::Pair)) return Way::Rescale;
  if (role.Is(zdPointMode::Pivot) || role.Is(zdKind::PivotLine)) return Way::MovePivot;
  return role.IsMouseMove() ? Way::Any : Way::None;
}

bool IsPolar(const zdRole& role) { return role.IsLength() || role.IsDirection(); }

/// Two different components that make up a whole: "X" with "Y", "L" with "T", a measure with
/// "Rotation".
bool ArePartners(const zdRole& a, const zdRole& b) {
  return a.IsComponent() && b.IsComponent() && a.IsSecond() != b.IsSecond() &&
         IsPolar(a) == IsPolar(b) && (a.Is(zdKind::Pair) || a.Whole() == b.Whole());
}

bool Determines(const zdRole& fixed, const zdRole& other) {
  if (fixed.IsMouseMove() || other.IsMouseMove()) return fixed == other;
  if (WayOf(fixed) != WayOf(other)) return true;
  // There is one size to the figure, so the pairs are as one whole, and so are the vertex copies.
  const bool sameWhole = fixed.Whole() == other.Whole() || fixed.Is(zdPointMode::VertexCopy) ||
                         (fixed.Is(zdKind::Pair) && other.Is(zdKind::Pair));
  if (sameWhole) return !ArePartners(fixed, other);
  if (fixed.Is(zdSizePairMode::WidthHeight)) return other.IsSide(1, 2);
  if (!other.Is(zdSizePairMode::WidthHeight)) return false;
  return fixed.IsSide(1, 2) || (fixed.IsSide() && fixed.IsWhole() && other.IsComponent());
}

/// How many different wholes pass the test; two partners count as one.
template <class Test>
int CountWholes(const zdVariables& fixed, Test test) {
  int count = 0;
  for (auto entry = fixed.begin(); entry != fixed.end(); ++entry) {
    const auto isPartner = [&](const zdRole* earlier) { return ArePartners(*earlier, **entry); };
    if (test(**entry) && std::none_of(fixed.begin(), entry, isPartner)) ++count;
  }
  return count;
}

bool CountConstraints(const zdVariables& fixed, int limit, zdFreeList& free) {
  const int points = CountWholes(fixed, [](const zdRole& role) { return role.IsVertex(); });
  const int sides = CountWholes(fixed, [](const zdRole& role) {
    return role.IsSide() || role.Is(zdSizePairMode::WidthHeight);
  });
  // Sides alone do not place a figure, so one constraint is kept for a point.
  if (sides >= limit || points + sides > limit) return false;
  if (sides == limit - 1 || points + sides == limit) {
    free.RemoveWholesIf([](const zdRole& role) { return role.IsSide() || role.IsSize(); });
  }
  if (points + sides == limit) {
    free.RemoveWholesIf([](const zdRole& role) { return role.Is(zdKind::Point); });
  }
  return true;
}

/// Follows the fixed sides from a fixed vertex: their other ends are determined too.
class Propagation {
 public:
  Propagation(const zdVariables& fixed, zdFreeList& free) : mFixed(fixed), mFree(free) {}

  bool PropagateFixedPoint(const zdVariableBase& point) {
    const zdVariableBase* next = point.NextVertex();
    for (const zdVariableBase* entry : mFixed) {
      if (entry->IsSide() && !FollowSide(*entry, point.VertexIndex())) return false;
      if (next && entry->Whole() == *next && !RemoveVectorBetween(point, *next)) return false;
    }
    return true;
  }

 private:
  bool FollowSide(const zdRole& side, int index) {
    if (side.VertexIndex() != index && side.EndIndex() != index) return true;
    const int otherEnd = side.VertexIndex() + side.EndIndex() - index;
    const zdVariableBase* point = mFree.Find(zdRole(zdKind::Point, zdPointMode::Vertex, otherEnd));
    if (!point) return true;
    mFree.RemoveVertex(otherEnd);
    return PropagateFixedPoint(*point);
  }

  /// Two determined vertices determine their side, so it must not be fixed as well.
  bool RemoveVectorBetween(const zdRole& a, const zdRole& b) {
    const auto joins = [i = a.VertexIndex(), j = b.VertexIndex()](const zdRole& role) {
      return role.IsSide(i, j) || role.IsSide(j, i);
    };
    mFree.RemoveIf(joins);
    return std::ranges::none_of(mFixed, [&](const zdRole* entry) { return joins(*entry); });
  }

  const zdVariables& mFixed;
  zdFreeList& mFree;
};

}  // namespace

bool RemoveDetermined(const zdVariables& fixed, int constraintLimit, zdFreeList& free) {
  free.RemoveIf([](const zdRole& role) { return WayOf(role) == Way::None; });
  for (const zdRole* entry : fixed) {
    if (!free.Find(*entry)) return false;
    free.RemoveIf([entry](const zdRole& other) { return Determines(*entry, other); });
  }
  if (!CountConstraints(fixed, constraintLimit, free)) return false;

  Propagation propagation(fixed, free);
  return std::ranges::all_of(fixed, [&](const zdVariableBase* entry) {
    return !entry->IsVertex() || propagation.PropagateFixedPoint(*entry);
  });
}

bool CheckSizesAgainstSides(const zdVariables& fixed, zdFreeList& free) {
  if (std::ranges::none_of(fixed, [](const zdRole* role) { return role->IsSize(); })) return true;
  free.RemoveSides();
  return std::ranges::none_of(fixed, [](const zdRole* role) { return role->IsSide(); });
}

}  // namespace zandparts
