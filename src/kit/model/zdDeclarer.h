#pragma once

#include <initializer_list>
#include <span>

#include "variables/zdVariableKinds.h"

namespace zandparts {

/// Declares a model's variables. The order of the calls is the order that the host sees, and each
/// whole is followed at once by its components.
class zdDeclarer {
 public:
  using PointVariable = zdPointVariableBase;

  struct SizeComponent {
    const char* name;
    zdSizeComponentMode mode;
  };

  zdDeclarer(std::shared_ptr<const zdGeometry> geometry, zdVariables& variables)
      : mGeometry(std::move(geometry)), mVariables(variables) {}

  /// The usual set for a ring of vertices: VertexRing, Pairs, WidthHeight, "PivotLine",
  /// "Windedness", "MouseMove", Bounds.
  void DeclareVertexVariables();

  // Runs of variables

  /// RingVertices with angles, Position, Pivot, Mean, RingVectors.
  void VertexRing();
  /// From "Xn" down to "X1", each with its "ThetaInt", if wanted, and its copy.
  void RingVertices(bool withInteriorAngles);
  /// From each vertex to every later one, from the last to the first, and from "Xpi" to each.
  void RingVectors();
  /// "SR", and then the pairs named. Their components are linked from "Rotation" through "Scale",
  /// and if there are others, on through "Area" and "Perimeter" back to "Rotation".
  void Pairs(std::initializer_list<zdPairMode> others = {zdPairMode::Area, zdPairMode::Perimeter});
  /// "BBoxTR" and "BBoxBL".
  void Bounds();

  // Single variables

  PointVariable& Vertex(const std::string& name, int index);
  /// The vertex's name with "SR".
  PointVariable& VertexCopy(const PointVariable& vertex);
  /// "Xp", "Xpi" and "XM".
  PointVariable& Position();
  PointVariable& Pivot();
  void Mean();
  void Vector(const std::string& name, PointVariable& from, PointVariable& to);
  /// The components are declared in the order given.
  void SizePair(const char* name, zdSizePairMode mode, SizeComponent first, SizeComponent second);
  void WidthHeight();
  void PivotLine();
  void Windedness();
  void MouseMove();
  void BoundsCorner(zdCornerMode mode);

  /// Links each variable to the next, and the last to the first.
  template <class Variable, class... Others>
  static void LinkInRing(Variable& first, Others&... others) {
    LinkInRing<Variable>(std::array{&first, &others...});
  }

 private:
  template <class Variable>
  static void LinkInRing(std::span<Variable* const> ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i]->SetLink(ring[(i + 1) % ring.size()]);
  }

  template <class Variable>
  Variable& Add(std::string name, const zdRole& role, nsISupports* source = nullptr,
                nsISupports* link = nullptr);
  template <class Component, class Whole, class Mode>
  Component& AddComponent(std::string name, Whole& whole, Mode mode);
  PointVariable& Point(const std::string& name, zdPointMode mode, int index = 0);

  const std::shared_ptr<const zdGeometry> mGeometry;
  zdVariables& mVariables;
  std::vector<PointVariable*> mRing;  // "X1" first.
  PointVariable* mPivot = nullptr;
};

}  // namespace zandparts
