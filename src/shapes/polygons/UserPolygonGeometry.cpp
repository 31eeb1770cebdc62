#include "UserPolygonGeometry.h"

namespace zandparts {
namespace {

/// The handle of a vertex or, under index 0, of the pivot; null if there is none.
const zdHandleSet::Handle* HandleAt(int index, const zdHandleSet& handles) {
  return handles.InSlot(index == 0 ? handles.SlotOf(zdSharedHandle::Pivot) : index - 1);
}

/// What the map holds for the handle, and whether it is a point.
bool ReadAt(int index, const zdHandleSet& handles, zdIValueMap& map, nsCOMPtr<zdIValue>& value,
            zdVector2D& point) {
  const zdHandleSet::Handle* handle = HandleAt(index, handles);
  if (handle) value = ValueOf(handle->variable, map);
  return handle && handles.Read(*handle, value, point);
}

/// Vectors, and all points but the mean, need no handles but their own ends.
bool IsLocal(const zdRole& role) {
  return role.Is(zdKind::Vector) || (role.Is(zdKind::Point) && !role.Is(zdPointMode::Mean));
}

std::optional<zdQuantity> EvaluateLocal(const zdRole& role, const zdHandleSet& handles,
                                        zdIValueMap& map) {
  const auto read = [&](int index, zdVector2D& point) {
    nsCOMPtr<zdIValue> value;
    return ReadAt(index, handles, map, value, point);
  };
  zdVector2D start;
  zdVector2D end;
  const bool hasStart = read(role.VertexIndex(), start);
  if (role.Is(zdKind::Vector)) {
    if (!hasStart || !read(role.EndIndex(), end)) return std::nullopt;
    return TakeComponent(role, {zdValueType::Point, end - start});
  }
  if (!hasStart && role.IsVertex()) return std::nullopt;
  return TakeComponent(role, {zdValueType::Point, start});
}

/// The mean makes do with the vertices that it can read.
bool NeedsEveryVertex(const zdRole& role) {
  return !role.Is(zdPointMode::Mean) && !role.Is(zdPairMode::Scale) && !role.Is(zdKind::PivotLine);
}

}  // namespace

nsresult UserPolygonGeometry::Compute(const zdRole& role, const zdHandleSet& handles, int /*reads*/,
                                      zdIStateSystemService& service, zdIValueMap& map,
                                      zdKnownValue& /*known*/, zdIValue** value) const {
  if (role.IsVertex() && role.IsWhole()) {
    // The map's own value, as long as it is one that this compute could have made.
    nsCOMPtr<zdIValue> own;
    zdVector2D vertex;
    NS_ENSURE_TRUE(ReadAt(role.VertexIndex(), handles, map, own, vertex) && vertex.IsFinite(),
                   NS_ERROR_FAILURE);
    return NS_HandOut(value, own);
  }
  const std::optional<zdQuantity> quantity =
      IsLocal(role) ? EvaluateLocal(role, handles, map) : EvaluateFromAll(role, handles, map);
  return quantity ? MakeValue(service, *quantity, value) : NS_ERROR_FAILURE;
}

std::optional<zdQuantity> UserPolygonGeometry::EvaluateFromAll(const zdRole& role,
                                                               const zdHandleSet& handles,
                                                               zdIValueMap& map) const {
  zdHandleValues values(handles);
  for (const zdHandleSet::Handle& handle : handles.Handles()) {
    if (values.Read(handle, map)) continue;
    if (!handle.variable->IsVertex()) break;  // This handle and those after it count as zero.
    if (NeedsEveryVertex(role)) return std::nullopt;
  }
  zdQuantity quantity = Evaluate(role, values);
  // Hosts get "AR" and "PR" of this figure as points, whatever type the variables declare.
  if (role.Kind() == zdKind::Pair) quantity.type = zdValueType::Point;
  return quantity;
}

}  // namespace zandparts
