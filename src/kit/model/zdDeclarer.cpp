/*
 * Builds a model's variables and appends them to the shared list in declaration order. Add makes a
 * variable, and AddComponent derives a component from its whole, so the whole has to exist first.
 * Links are set afterwards, once both ends are there. RingVertices fills mRing and Pivot sets
 * mPivot; RingVectors dereferences both, so it must run after them.
 */
#include "model/zdDeclarer.h"

#include "figure/zdGeometry.h"

namespace zandparts {

using PointVariable = zdDeclarer::PointVariable;

// The local pointer lets go on return, so the reference is good for as long as the list holds the
// variable.
template <class Variable>
Variable& zdDeclarer::Add(std::string name, const zdRole& role, nsISupports* source,
                          nsISupports* link) {
  const nsCOMPtr variable = new Variable(std::move(name), role, mGeometry, source, link);
  mVariables.emplace_back(variable.get());
  return *variable;
}

// The whole supplies the component's role and is passed as its source. No link is given here;
// callers set it with SetLink or LinkInRing.
template <class Component, class Whole, class Mode>
Component& zdDeclarer::AddComponent(std::string name, Whole& whole, Mode mode) {
  return Add<Component>(std::move(name), whole.Component(mode), whole.KindFace());
}

void zdDeclarer::DeclareVertexVariables() {
  VertexRing();
  Pairs();
  WidthHeight();
  PivotLine();
  Windedness();
  MouseMove();
  Bounds();
}

void zdDeclarer::VertexRing() {
  RingVertices(/*withInteriorAngles=*/true);
  Position();
  Pivot();
  Mean();
  RingVectors();
}

void zdDeclarer::RingVertices(bool withInteriorAngles) {
  const int count = mGeometry->VertexCount();
  mRing.resize(count);
  std::vector<PointVariable*> copies(count);
  for (int i = count; i >= 1; --i) {
    PointVariable& vertex = Vertex('X' + std::to_string(i), i);
    if (withInteriorAngles) {
      // The angle goes between the vertex's components and its copy. Vertex 3 gives "X3", "X3X",
      // "X3Y", "ThetaInt3", "X3SR", "X3SRX", "X3SRY".
      Add<zdInteriorAngleVariableBase>("ThetaInt" + std::to_string(i),
                                       zdRole(zdKind::InteriorAngle, 0, i), vertex.KindFace());
    }
    mRing[i - 1] = &vertex;
    copies[i - 1] = &VertexCopy(vertex);
  }
  // The slots were filled by index while the count ran down, so the links still go upwards, from
  // "X1" to "X2", and from the last vertex back to "X1".
  LinkInRing<PointVariable>(mRing);
  LinkInRing<PointVariable>(copies);
}

void zdDeclarer::RingVectors() {
  const int count = mGeometry->VertexCount();
  const auto declare = [this](int from, int to) {
    Vector('X' + std::to_string(from) + '-' + std::to_string(to),
           from == 0 ? *mPivot : *mRing[from - 1], *mRing[to - 1]);
  };
  // The closing side comes first, and a single vertex has none, as it would join "X1" to itself.
  // Three vertices give "X3-1", "X2-3", "X1-3", "X1-2", "X0-3", "X0-2", "X0-1", where 0 stands for
  // the pivot.
  if (count > 1) declare(count, 1);
  for (int from = count - 1; from >= 0; --from) {
    for (int to = count; to > from; --to) declare(from, to);
  }
}

void zdDeclarer::Pairs(std::initializer_list<zdPairMode> others) {
  using Component = zdPairComponentVariableBase;
  using enum zdPairComponentMode;
  const auto addPair = [this](const char* name, zdPairMode mode) -> auto& {
    return Add<zdPairVariableBase>(name, zdRole(zdKind::Pair, mode));
  };
  auto& scaleRotation = addPair("SR", zdPairMode::Scale);
  auto& rotation = AddComponent<Component>("Rotation", scaleRotation, Rotation);
  auto& scale = AddComponent<Component>("Scale", scaleRotation, Scale);
  Component* area = nullptr;
  Component* perimeter = nullptr;
  for (const zdPairMode mode : others) {
    if (mode == zdPairMode::Area) {
      area = &AddComponent<Component>("Area", addPair("AR", mode), Area);
    } else {
      perimeter = &AddComponent<Component>("Perimeter", addPair("PR", mode), Perimeter);
    }
  }
  // This link goes one way, so without other pairs "Scale" has none, and zdDrivingList reads that
  // as having no partner to add. The ring below is closed only if both "Area" and "Perimeter" were
  // declared.
  rotation.SetLink(&scale);
  if (area && perimeter) LinkInRing(rotation, scale, *area, *perimeter);
}

void zdDeclarer::Bounds() {
  BoundsCorner(zdCornerMode::TopRight);
  BoundsCorner(zdCornerMode::BottomLeft);
}

PointVariable& zdDeclarer::Point(const std::string& name, zdPointMode mode, int index) {
  auto& point = Add<PointVariable>(name, zdRole(zdKind::Point, mode, index));
  auto& x = AddComponent<zdCoordinateVariableBase>(name + 'X', point, zdAxis::X);
  auto& y = AddComponent<zdCoordinateVariableBase>(name + 'Y', point, zdAxis::Y);
  x.SetLink(&y);
  if (mode != zdPointMode::Pivot) y.SetLink(&x);  // Hosts see that "XpiY" has no partner.
  return point;
}

PointVariable& zdDeclarer::Vertex(const std::string& name, int index) {
  return Point(name, zdPointMode::Vertex, index);
}

PointVariable& zdDeclarer::VertexCopy(const PointVariable& vertex) {
  return Point(vertex.Name() + "SR", zdPointMode::VertexCopy, vertex.VertexIndex());
}

PointVariable& zdDeclarer::Position() { return Point("Xp", zdPointMode::Position); }

PointVariable& zdDeclarer::Pivot() {
  mPivot = &Point("Xpi", zdPointMode::Pivot);
  return *mPivot;
}

void zdDeclarer::Mean() { Point("XM", zdPointMode::Mean); }

void zdDeclarer::Vector(const std::string& name, PointVariable& from, PointVariable& to) {
  using Component = zdVectorComponentVariableBase;
  using enum zdVectorComponentMode;
  // Two vertices have the same mode, while the pivot and a vertex differ, so "X1-2" is between
  // vertices and "X0-2" is from the pivot.
  const zdVectorMode mode =
      from.GetMode() == to.GetMode() ? zdVectorMode::BetweenVertices : zdVectorMode::FromPivot;
  auto& vector = Add<zdVectorVariableBase>(
      name, zdRole(zdKind::Vector, mode, from.VertexIndex(), to.VertexIndex()), from.KindFace(),
      to.KindFace());
  auto& x = AddComponent<Component>(name + 'X', vector, X);
  LinkInRing(x, AddComponent<Component>(name + 'Y', vector, Y));
  auto& length = AddComponent<Component>(name + 'L', vector, Length);
  // Length is paired with direction apart from X with Y, so a driven component brings in the other
  // number of its own form: "X1-2L" leads to "X1-2T", not to "X1-2X".
  LinkInRing(length, AddComponent<Component>(name + 'T', vector, Direction));
}

void zdDeclarer::SizePair(const char* name, zdSizePairMode mode, SizeComponent first,
                          SizeComponent second) {
  using Component = zdSizeComponentVariableBase;
  auto& pair = Add<zdSizePairVariableBase>(name, zdRole(zdKind::SizePair, mode));
  // The first component has a statement of its own because C++ does not fix the order in which two
  // arguments are evaluated, and that order would decide the order in the list.
  auto& component = AddComponent<Component>(first.name, pair, first.mode);
  LinkInRing(component, AddComponent<Component>(second.name, pair, second.mode));
}

void zdDeclarer::WidthHeight() {
  SizePair("WH", zdSizePairMode::WidthHeight, {"Width", zdSizeComponentMode::Width},
           {"Height", zdSizeComponentMode::Height});
}

void zdDeclarer::PivotLine() {
  Add<zdPivotLineVariableBase>("PivotLine", zdRole(zdKind::PivotLine));
}

void zdDeclarer::Windedness() {
  Add<zdWindednessVariableBase>("Windedness", zdRole(zdKind::Windedness));
}

void zdDeclarer::MouseMove() {
  Add<zdMouseMoveVariableBase>("MouseMove", zdRole(zdKind::MouseMove));
}

void zdDeclarer::BoundsCorner(zdCornerMode mode) {
  const std::string name = mode == zdCornerMode::TopRight ? "BBoxTR" : "BBoxBL";
  auto& corner = Add<zdBoundsCornerVariableBase>(name, zdRole(zdKind::BoundsCorner, mode));
  // Unlike a point's coordinates, these two are not linked to each other.
  AddComponent<zdBoundsCoordinateVariableBase>(name + 'X', corner, zdAxis::X);
  AddComponent<zdBoundsCoordinateVariableBase>(name + 'Y', corner, zdAxis::Y);
}

}  // namespace zandparts
