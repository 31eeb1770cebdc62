#include "RegularPolygon.h"
#include "model/zdRules.h"

namespace zandparts {

/// The area of a regular polygon is never negative: it turns over when its altitude does.
struct RegularPolygonRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 2;

  static void DeclareVariables(zdDeclarer& declare);
  static bool IsHidden(const zdRole& role, int count);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving, int count);

  class Drag;
};

// Which sets can be fixed, and what stays still

void RegularPolygonRules::DeclareVariables(zdDeclarer& declare) {
  declare.VertexRing();
  declare.Pairs();
  declare.WidthHeight();
  declare.MouseMove();
  declare.PivotLine();
  declare.Windedness();
  declare.Bounds();
}

// The width determines the height, so they cannot be driven as a pair.
bool RegularPolygonRules::IsHidden(const zdRole& role, int count) {
  return IsChord(role, count) || (role.IsSize() && role.IsWhole());
}

// There is nothing left to refuse: a size together with a side is over the constraint limit.
bool RegularPolygonRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const auto setsSize = [](const zdRole* role) { return role->IsSide() || role->IsSize(); };
  if (std::ranges::any_of(fixed, setsSize)) free.RemoveSizes();
  return true;
}

void RegularPolygonRules::ChooseHeld(zdDrivingList& driving, int count) {
  const int first = driving.First().VertexIndex();
  const bool isAlone = driving.Driven().size() == 1;
  if (isAlone && driving.VertexCount() == 1) {
    // With no vertex opposite to stretch against, the polygon is carried along.
    if (count % 2 == 1) return driving.HoldSide(1, 2);
    driving.HoldVertex(RingIndex(first + count / 2, count));
  } else if (isAlone && driving.SideCount() == 1) {
    driving.HoldVertex(first);
  } else if (driving.HasSize() && driving.VertexCount() == 0) {
    driving.HoldVertex(1);
  }
}

// How it follows a drag

namespace {

/// What a driven length near zero becomes, and how far the mouse stays from the opposite vertex.
constexpr double kShortest = 10 * kTiny;

/// A vertex or a side, with the value that the drivers give it.
struct Wanted {
  int index = 0;
  zdVector2D value;

  explicit operator bool() const { return index != 0; }
};

}  // namespace

/// Two vertices settle a regular polygon, and so do a vertex and a side: no more are ever given.
/// Each rule finds the base, and then puts a vertex in its place.
class RegularPolygonRules::Drag : public RegularPolygon {
 public:
  explicit Drag(const RegularPolygon& before) : RegularPolygon(before) {}

  void Apply(const zdDriver& driver) {
    if (driver.IsVertex()) ApplyToVertex(driver);
    if (driver.IsSide()) ApplyToSide(driver);
    if (driver.IsSize()) ApplyToSize(driver);
    mMouse |= driver.IsMouseMove();
  }

  std::optional<RegularPolygon> Solve() {
    if (mSide && VertexCount() == 1) return std::nullopt;  // A single point has no size to set.
    Reconcile();
    return std::move(*this);
  }

 private:
  void ApplyToVertex(const zdDriver& driver) {
    const int index = driver.VertexIndex();
    Wanted& vertex = !mFirst || mFirst.index == index ? mFirst : mSecond;
    if (!vertex) vertex = {index, GetVertex(index)};
    driver.ApplyTo(vertex.value);
  }

  void ApplyToSide(const zdDriver& driver) {
    if (!mSide) mSide = {driver.VertexIndex(), GetSide(driver.VertexIndex())};
    if (!driver.IsLength()) return driver.ApplyTo(mSide.value);
    if (const auto length = driver.First()) mSide.value = Along(mSide.value, Floored(*length));
  }

  // Both sizes set the base, so the last one wins.
  void ApplyToSize(const zdDriver& driver) {
    if (!mSide) mSide = {1, base};
    if (const auto width = driver.First()) mSide.value = Along(base, Floored(*width));
    if (const auto height = driver.Second()) {
      mSide.value = Along(base, Floored(*height) / unit->Height());
    }
  }

  void Reconcile() {
    if (mSide) return FollowSide();
    if (mSecond) return StretchBetween(mFirst, mSecond);
    if (!mFirst) return;
    if (!mMouse || VertexCount() == 1) return Place(mFirst);
    if (VertexCount() % 2 == 0) return StretchFromOppositeVertex();
    StretchFromOppositeSide();
  }

  // With no vertex given, the side keeps its start.
  void FollowSide() {
    const Wanted kept = mFirst ? mFirst : Wanted{mSide.index, GetVertex(mSide.index)};
    Fit(unit->Side(mSide.index), mSide.value);
    Place(kept);
  }

  void StretchBetween(Wanted from, Wanted to) {
    if (from.index > to.index) std::swap(from, to);
    const zdVector2D chord = to.value - from.value;
    Fit(unit->Vertex(to.index) - unit->Vertex(from.index), NonZero(chord, chord));
    if (chord.IsTiny()) base = Along(base, kTiny);
    Place(from);
  }

  void StretchFromOppositeVertex() {
    const Wanted opposite = {Opposite(), GetVertex(Opposite())};
    if ((opposite.value - mFirst.value).IsTiny()) {
      mFirst.value = opposite.value - Along(GetVertex(mFirst.index) - mFirst.value, kShortest);
    }
    StretchBetween(mFirst, opposite);
  }

  // The middle of the opposite side stays, and a vertex dragged across that side mirrors the
  // polygon.
  void StretchFromOppositeSide() {
    const zdVector2D unitFoot = unit->Vertex(Opposite()) + 0.5 * unit->Side(Opposite());
    const zdVector2D unitAltitude = unit->Vertex(mFirst.index) - unitFoot;
    const zdVector2D altitude = mFirst.value - (corner + FromUnit(unitFoot));
    if (Dot(altitude.Unit(), FromUnit(unitAltitude).Unit()) < 0) windedness = windedness == 0;
    Fit(unitAltitude, altitude);
    Place(mFirst);
  }

  /// Sets the base so that FromUnit takes the one vector to the other.
  void Fit(zdVector2D ofUnit, zdVector2D wanted) {
    base = (ofUnit.x * wanted - ofUnit.y * Inward(wanted, windedness)) / Dot(ofUnit, ofUnit);
  }

  void Place(const Wanted& vertex) { corner = vertex.value - FromUnit(unit->Vertex(vertex.index)); }

  /// The vertex, or with an odd count the side, that lies across from the dragged vertex.
  int Opposite() const { return RingIndex(mFirst.index + VertexCount() / 2, VertexCount()); }

  static double Floored(double length) { return IsNearZero(length) ? kShortest : length; }

  Wanted mFirst;
  Wanted mSecond;
  Wanted mSide;
  bool mMouse = false;
};

template class zdFigureModel<RegularPolygon, RegularPolygonRules>;

}  // namespace zandparts
