#pragma once

#include <vector>

#include "figure/zdFigure.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//    5-_   _-3
//    |   4   |       Any ring of vertices, each a handle. The sides may cross.
//    1-------2
struct UserPolygon : zdFigure<UserPolygon> {
  std::vector<zdVector2D> vertices;

  explicit UserPolygon(int count) : vertices(count) {}

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  zdVector2D GetVertex(int index) const { return vertices[index - 1]; }
  zdVector2D GetSide(int index) const { return GetVertex(After(index)) - GetVertex(index); }

  int After(int index) const { return index == VertexCount() ? 1 : index + 1; }
  int Before(int index) const { return index == 1 ? VertexCount() : index - 1; }

  /// By the shoelace formula; positive when the vertices run anticlockwise.
  double GetArea() const {
    double sum = 0;
    for (int i = 1; i <= VertexCount(); ++i) {
      sum += GetVertex(i).x * (GetVertex(After(i)).y - GetVertex(Before(i)).y);
    }
    return 0.5 * sum;
  }

  std::int32_t GetWindedness() const { return GetArea() < 0 ? 1 : 0; }

  /// The line may run along its side either way.
  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    const auto [low, high] = std::minmax(line.from, line.to);
    if (low == 0 || high > vertices.size()) return std::nullopt;
    if (high - low != 1 && high - low != vertices.size() - 1) return std::nullopt;
    return zdSegment{vertices[line.from - 1], vertices[line.to - 1]};
  }
  std::optional<zdVector2D> GetPivotHome(zdPivotLine) const { return GetMean(); }

  // Handles: vertex k is in slot k - 1.

  int HandleCount() const { return VertexCount(); }

  static std::optional<int> SlotOf(std::string_view /*name*/, const zdRole& role) {
    if (!role.IsVertex() || !role.IsWhole()) return std::nullopt;
    return role.VertexIndex() - 1;
  }

  template <class Visit>
  void ForEachHandle(Visit visit) {
    for (int slot = 0; slot < HandleCount(); ++slot) visit(slot, vertices[slot]);
  }
};

struct UserPolygonRules;
using zdUPModel = zdFigureModel<UserPolygon, UserPolygonRules>;

}  // namespace zandparts
