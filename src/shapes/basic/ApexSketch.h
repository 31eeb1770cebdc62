// The drag rules that the arc and the isosceles triangle share.
#pragma once

#include "Apex.h"
#include "figure/zdSketch.h"

namespace zandparts {

/// A rule settles the apex and the legs. The figure takes its radius from the leg that leaves the
/// apex, and only a direction from the one that arrives.
class ApexSketch : protected zdSketch<3> {
 public:
  explicit ApexSketch(const SweptLeg& before)
      : zdSketch(before.Legs()),
        mBefore(before),
        mOldChord(side[kChord]),
        mOldMiddle(before.Middle()) {}

  void Apply(const zdDriver& driver);

 protected:
  static constexpr int kApex = 3;
  /// The sides.
  static constexpr int kChord = 1;
  static constexpr int kArriving = 2;
  static constexpr int kLeaving = 3;

  /// The end of the chord that is given, the first if both are, or 0.
  int GivenEnd() const;
  /// The leg that joins an end to the apex.
  static int LegOf(int end) { return end == 1 ? kLeaving : kArriving; }

  /// Gives the other leg the length of this one.
  void MatchLeg(int leg);
  /// Gives the other leg the length of the one that is given, if any is.
  void MatchGivenLeg();
  /// Stretches a leg from the apex to this end.
  void Reach(int end);
  /// Moves the apex so that its leg finds this end.
  void HangFrom(int end);
  /// Lays the chord down with its start here, and joins the legs to it.
  void StandOn(zdVector2D start);
  /// The same, but first the apex moves alongside the chord until it is over its middle.
  void CentreOver(zdVector2D start);
  zdVector2D ChordDirection() const;

  /// Sets the legs about a unit vector, with the chord `height` along it. The chord and the leaving
  /// leg then count as given.
  void Open(zdVector2D middle, double chord, double height);
  /// Opens the legs to the driven height, on the side of the apex where the chord was.
  void OpenToHeight(bool widthIsDiameter);

  /// True if FollowChord applies: the chord is given, and an end or the leaving leg with it.
  bool ChordLeads() const;
  void FollowChord();

  /// The figure that the legs make.
  const SweptLeg& Finish();

  const SweptLeg& mBefore;
  /// Finish goes by its windedness, and by its sweep where the legs coincide.
  SweptLeg mAfter = mBefore;
  const zdVector2D mOldChord;
  const zdVector2D mOldMiddle;

 private:
  zdVector2D ArrivingDirection() const;
  zdVector2D LeavingDirection() const;
  /// The arriving leg takes up what the other two sides leave open.
  void CloseTriangle() { side[kArriving] = -side[kLeaving] - side[kChord]; }

  std::optional<double> mHeight;
};

}  // namespace zandparts
