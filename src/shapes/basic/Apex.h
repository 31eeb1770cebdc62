// What the arc and the isosceles triangle share: each is two equal legs that meet at an apex.
#pragma once

#include "figure/zdFigure.h"

namespace zandparts {

/// A sweep without its whole turns, except that one full turn is not nothing.
inline double ReduceSweep(double sweep) {
  return IsNearZero(sweep - kTwoPi) ? sweep : ReduceAngle(sweep);
}

/// Both legs as vectors from the apex: the figure with its trigonometry done.
struct ApexLegs {
  zdVector2D apex;
  zdVector2D first;
  zdVector2D second;

  zdVector2D GetVertex(int index) const {
    if (index == 3) return apex;
    return apex + (index == 1 ? first : second);
  }

  zdVector2D GetSide(int index) const {
    if (index == 3) return first;
    return index == 1 ? second - first : -second;
  }
};

//         2
//       / |
//     3   |      The sweep turns the leg to vertex 1 into the leg to vertex 2.
//       \ |      The side between them is the chord.
//         1
/// The handles of an apex figure: the apex, the leg to vertex 1, and the sweep to the other leg.
struct SweptLeg {
  zdVector2D apex;
  zdVector2D leg;
  double sweep = 0;
  std::int32_t windedness = 0;

  double Radius() const { return leg.Length(); }
  /// The way the sweep turns: 1 anticlockwise, -1 clockwise.
  double Sense() const { return SenseOf(windedness); }
  double ReducedSweep() const { return ReduceSweep(sweep); }

  /// From the apex to vertex 2.
  zdVector2D EndLeg() const { return Rotated(leg, Sense() * sweep); }
  ApexLegs Legs() const { return {apex, leg, EndLeg()}; }
  zdVector2D Chord() const { return Legs().GetSide(1); }
  /// The axis: the unit vector halfway through the sweep.
  zdVector2D Middle() const { return Rotated(leg.Unit(), Sense() * ReducedSweep() / 2); }
  /// The direction of the chord, which it has even when the legs coincide.
  zdVector2D Across() const { return Sense() * Middle().Left(); }
  /// From the apex to the chord.
  double Height() const { return std::abs(std::cos(sweep / 2) * Radius()); }

  /// The angle at the apex for an anticlockwise turn from leg to leg. Legs that coincide can mean
  /// nothing or a full turn; it is whichever is nearer to the present sweep.
  double SweepOf(double turn) const {
    const double angle = ReduceAngle(windedness == 1 ? -turn : turn);
    const bool isFull = IsNearZero(angle - kTwoPi);
    if (sweep > kPi) return isFull || IsNearZero(angle) ? kTwoPi : angle;
    return isFull ? 0 : angle;
  }
};

template <class Figure>
struct ApexFigure : zdFigure<Figure>, SweptLeg {
  static constexpr int kVertexCount = 3;
  static constexpr std::tuple kHandles{zdHandle{"X3", &SweptLeg::apex},
                                       zdHandle{"X3-1", &SweptLeg::leg},
                                       zdHandle{"ThetaInt3", &SweptLeg::sweep}};

  ApexFigure(const SweptLeg& handles) : SweptLeg(handles) {}
  ApexFigure() = default;

  zdVector2D GetVertex(int index) const { return Legs().GetVertex(index); }
  zdVector2D GetSide(int index) const { return Legs().GetSide(index); }
  zdVector2D GetMean() const { return apex + (leg + EndLeg()) / 3; }

  double GetInteriorAngle(int index) const {
    if (index == 3) return SweepOf(Sense() * sweep);
    // At a half turn the legs lie along the chord, and rounding may put them to either side of it.
    const double angle = zdFigure<Figure>::GetInteriorAngle(index);
    return IsNearZero(angle - kTwoPi) ? 0 : angle;
  }
};

}  // namespace zandparts
