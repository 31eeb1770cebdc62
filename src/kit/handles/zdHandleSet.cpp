#include "handles/zdHandleSet.h"

#include <algorithm>

#include "figure/zdGeometry.h"

namespace zandparts {
namespace {

constexpr zdRole Vertex(int index) { return zdRole(zdKind::Point, zdPointMode::Vertex, index); }
constexpr zdRole Vector(int from, int to) {
  return zdRole(zdKind::Vector, zdVectorMode::BetweenVertices, from, to);
}

std::optional<int> Further(std::optional<int> a, std::optional<int> b) {
  return a && b ? std::optional(std::max(*a, *b)) : std::nullopt;
}

}  // namespace

zdHandleSet::zdHandleSet(const zdGeometry& geometry, const zdVariables& variables)
    : mBySlot(geometry.OwnHandleCount() + kSharedHandleCount) {
  for (zdVariableBase* variable : variables) {
    if (const std::optional<int> slot = FindSlot(geometry, *variable)) {
      mBySlot[*slot] = static_cast<int>(mHandles.size());
      mHandles.push_back({variable, variable->ValueType(), *slot});
    }
  }
  mLastRead.resize(mHandles.size());
}

std::optional<int> zdHandleSet::FindSlot(const zdGeometry& geometry,
                                         const zdVariableBase& variable) const {
  if (variable.IsWhole()) {
    if (variable.Is(zdPairMode::Scale)) return SlotOf(zdSharedHandle::ScaleRotation);
    if (variable.Is(zdKind::PivotLine)) return SlotOf(zdSharedHandle::PivotLine);
    if (variable.Is(zdPointMode::Pivot)) return SlotOf(zdSharedHandle::Pivot);
    if (variable.Is(zdKind::Windedness) && geometry.KeepsWindedness()) {
      return SlotOf(zdSharedHandle::Windedness);
    }
  }
  return geometry.OwnSlotOf(variable.Name(), variable);
}

bool zdHandleSet::Read(const Handle& handle, zdIValue* value, zdVector2D& numbers) const {
  ++mReads;
  if (!value) {
    ++mChanges;
    return false;
  }
  LastRead& last = mLastRead[&handle - mHandles.data()];
  if (value == last.value) {
    numbers = last.numbers;
    return last.readable;
  }
  const bool readable = ReadValue(value, handle.type, numbers);
  last = {value, numbers, readable};  // Only now: the host may have had it read meanwhile.
  ++mChanges;
  return readable;
}

zdVariables zdHandleSet::Variables() const {
  zdVariables variables;
  for (const Handle& handle : mHandles) variables.push_back(handle.variable);
  return variables;
}

// Each rule holds for the way every figure makes its values, not only for the geometry: what
// is made from fewer handles than these would differ in its last bits, if not in more.
int zdHandleSet::ReadsFor(const zdRole& role) const {
  const int all = static_cast<int>(mHandles.size());
  if (role.IsMouseMove()) return 0;
  if (role.Is(zdPairMode::Scale)) return ReadsTo(zdSharedHandle::ScaleRotation).value_or(all);
  if (role.Is(zdKind::PivotLine)) return ReadsTo(zdSharedHandle::PivotLine).value_or(all);
  if (role.Is(zdPointMode::Pivot) || role.Is(zdPointMode::Position)) {
    return ReadsTo(zdSharedHandle::Pivot).value_or(all);
  }
  // A figure without the handle has the windedness 0.
  if (role.Is(zdKind::Windedness)) return ReadsTo(zdSharedHandle::Windedness).value_or(0);
  if (role.IsVertex() || role.Is(zdPointMode::VertexCopy)) {
    return ReadsForVertex(role.VertexIndex()).value_or(all);
  }
  // A direction is taken by an arc tangent, which tells the signs of zeros apart.
  if (role.IsSide() && !role.IsDirection()) {
    return ReadsForVector(role.VertexIndex(), role.EndIndex()).value_or(all);
  }
  // A figure and its mirror image are of one size, so the area does not need the windedness.
  if (role.Is(zdPairMode::Area)) {
    const std::optional<int> own = ReadsForOwnHandles();
    if (role.IsComponent()) return own.value_or(all);
    return Further(own, ReadsTo(zdSharedHandle::ScaleRotation)).value_or(all);
  }
  return all;
}

std::optional<int> zdHandleSet::ReadsTo(const zdRole& role) const {
  const auto found = std::ranges::find_if(
      mHandles, [&](const Handle& handle) { return *handle.variable == role; });
  if (found == mHandles.end()) return std::nullopt;
  return static_cast<int>(found - mHandles.begin()) + 1;
}

std::optional<int> zdHandleSet::ReadsTo(zdSharedHandle handle) const {
  const std::optional<int> place = mBySlot[SlotOf(handle)];
  return place ? std::optional(*place + 1) : std::nullopt;
}

// A vertex is a handle, or is made from a vertex that is one and the vector between them.
std::optional<int> zdHandleSet::ReadsForVertex(int index) const {
  if (const std::optional<int> own = ReadsTo(Vertex(index))) return own;
  for (const Handle& handle : mHandles) {
    const zdVariableBase& vector = *handle.variable;
    if (!vector.IsSide() || !vector.IsWhole()) continue;
    const int from = vector.VertexIndex();
    const int to = vector.EndIndex();
    if (from != index && to != index) continue;
    const std::optional<int> other = ReadsTo(Vertex(from == index ? to : from));
    if (other) return Further(other, ReadsTo(vector));
  }
  return std::nullopt;
}

// A vector is a handle, or runs between two vertices that are.
std::optional<int> zdHandleSet::ReadsForVector(int from, int to) const {
  if (const std::optional<int> own = ReadsTo(Vector(from, to))) return own;
  return Further(ReadsTo(Vertex(from)), ReadsTo(Vertex(to)));
}

std::optional<int> zdHandleSet::ReadsForOwnHandles() const {
  int reads = 0;
  for (int slot = 0; slot < SlotCount() - kSharedHandleCount; ++slot) {
    if (!mBySlot[slot]) return std::nullopt;
    reads = std::max(reads, *mBySlot[slot] + 1);
  }
  return reads;
}

}  // namespace zandparts
