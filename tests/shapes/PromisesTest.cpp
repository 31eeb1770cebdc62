// What holds for every figure.
#include <algorithm>
#include <random>

#include "Specimens.h"

namespace test {
namespace {

constexpr double kTolerance = 1e-7;

struct Point {
  double x;
  double y;
};

// Runs each test below once for every specimen, which supplies the shape, the names of its
// vertices, the states to start from, its sides and how its orientation is worked out.
class Promises : public testing::TestWithParam<Specimen> {
 protected:
  const Shape& mShape = GetParam().shape;
  const std::vector<std::string> mVertices = Split(GetParam().vertices);

  /// Each start level, upright and slanted, with the pivot on none of its vertices.
  std::vector<Settings> Poses() const {
    std::vector<Settings> poses;
    for (const Settings& start : GetParam().starts) {
      for (const double angle : {0.0, kPi / 2, 3.8}) {
        // Starting afresh for each angle keeps one rotation from adding to the last.
        Figure figure(mShape, With(start, {{"Xpi", -2, 3}}));
        Require(figure.Drive({{"Rotation", angle}}));
        Settings& pose = poses.emplace_back(Read(figure, Split(figure.Handles())));
        for (Setting& handle : pose) {  // Exactly upright is the hard case.
          // Only handles with two numbers are rounded. A coordinate such as 6e-17, left over from
          // a turn by kPi / 2, becomes exactly 0.
          if (!handle.second) continue;
          handle.first = std::round(*handle.first * 1e12) / 1e12;
          handle.second = std::round(*handle.second * 1e12) / 1e12;
        }
        pose.push_back({"SR", 2, 0.5});
      }
    }
    return poses;
  }

  static Settings Read(const Figure& figure, const std::vector<std::string>& names) {
    Settings settings;
    for (const std::string& name : names) settings.push_back(figure.Read(name));
    return settings;
  }

  // Lists what can still be fixed while the given variable is held. A refusal gives an empty list,
  // and the mouse is left out because SmallSets adds it itself.
  static std::vector<std::string> FreeBeside(const Figure& figure, const std::string& fixed) {
    std::vector<std::string> free = Split(figure.Free(fixed));
    std::erase(free, "MouseMove");
    std::erase(free, kRefused);
    return free;
  }

  /// The accepted sets of one or two variables, each also with the mouse before it and after it.
  std::vector<std::string> SmallSets() const {
    const Figure figure(mShape);
    std::vector<std::string> sets = FreeBeside(figure, "");
    for (const std::string& first : FreeBeside(figure, "")) {
      // The order of fixing counts, so a pair turns up both ways round if the figure accepts both.
      for (const std::string& second : FreeBeside(figure, first)) {
        sets.push_back(first);
        sets.back().append(" ").append(second);
      }
    }
    // Loops over a copy, because adding to the vector while walking through it would invalidate
    // the iterators.
    for (const std::string& set : std::vector(sets)) {
      sets.push_back("MouseMove " + set);
      sets.push_back(set + " MouseMove");
    }
    // The sets with the mouse were put together untried, so those that the figure refuses go here.
    std::erase_if(sets, [&](const std::string& set) { return figure.Driving(set) == kRefused; });
    return sets;
  }

  // Holding or driving an area is expected to fail for this one shape. The names may be a single
  // one or a whole set, hence the search for a part of the text.
  bool RefusesArea(const std::string& names) const {
    return mShape.keyword == "PLINES" &&
           (names.find("Area") != std::string::npos || names.find("AR") != std::string::npos);
  }

  // The index counts from 1 and wraps round: with four vertices, 5 is the first again. This lets
  // callers close a polygon with i + 1.
  Point Vertex(const Figure& figure, int index) const {
    const Setting vertex = figure.Read(mVertices[(index - 1) % mVertices.size()]);
    return {vertex.first.value(), vertex.second.value()};
  }

  // A quarter, unlike the middle, tells the two ends apart: between (0, 0) and (4, 8) it is (1,
  // 2), and the other way round (3, 6).
  Setting QuarterWay(const Figure& figure, int from, int to) const {
    const Point a = Vertex(figure, from);
    const Point b = Vertex(figure, to);
    return {"Xpi", a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4};
  }

  void ExpectWindednessAgrees(const Figure& figure) const {
    if (GetParam().winding == Winding::None) return;
    const auto cross = [&](int a, int b) {
      return Vertex(figure, a).x * Vertex(figure, b).y - Vertex(figure, a).y * Vertex(figure, b).x;
    };
    double orientation = 0;
    if (GetParam().winding == Winding::ByArms) {
      // This is the cross product of the arms 1-2 and 3-4, multiplied out.
      orientation = cross(2, 4) - cross(2, 3) - cross(1, 4) + cross(1, 3);
    } else {
      // Adds up twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2, which is
      // positive, so its windedness must be 0.
      for (int i = 1; i <= std::ssize(mVertices); ++i) orientation += cross(i, i + 1);
    }
    const double windedness = figure.Read("Windedness").first.value();
    // A flat figure has no orientation, and neither has one whose sides cross.
    if (std::abs(orientation) < 1e-4 || windedness == 2) return;
    EXPECT_EQ(windedness, orientation < 0 ? 1 : 0) << figure.State();
  }
};

TEST_P(Promises, HoldingMovesNoVertex) {
  const std::vector<std::string> sets = SmallSets();
  // With few or no sets the loops below would pass without having tested much.
  ASSERT_GT(sets.size(), 100U);
  for (const Settings& pose : Poses()) {
    Figure figure(mShape, pose);
    const Settings vertices = Read(figure, mVertices);
    for (const std::string& set : sets) {
      SCOPED_TRACE(set);
      Settings held;
      for (const std::string& name : Split(set)) held.push_back({name});
      // Goes back to the pose each time, so that no set starts from the small errors of the one
      // before. The vertices must stay put even where the drive is refused.
      figure.Set(pose);
      EXPECT_EQ(figure.Drive(held), RefusesArea(set) ? NS_ERROR_FAILURE : NS_OK);
      figure.Expect(vertices, kTolerance);
    }
  }
}

TEST_P(Promises, DrivenValuesReadBack) {
  const std::vector<std::string> free = FreeBeside(Figure(mShape), "");
  std::vector<std::vector<std::string>> sets;
  for (const std::string& name : free) {
    // PivotLine takes the numbers of two vertices, which cannot be shifted by a fraction as is
    // done below.
    if (name != "PivotLine" && !RefusesArea(name)) sets.push_back({name});
    for (const auto& [first, second] : {std::pair{'X', 'Y'}, {'Y', 'X'}, {'L', 'T'}, {'T', 'L'}}) {
      // Drives the two components of a point, or length and angle, together and in both orders.
      if (std::ranges::count(free, name + first)) sets.push_back({name + first, name + second});
    }
  }
  for (const Settings& pose : Poses()) {
    for (const auto& set : sets) {
      Figure figure(mShape, pose);
      Settings driven = Read(figure, set);
      for (Setting& setting : driven) {  // Towards zero, so that no angle wraps round.
        // A value of 1.5 becomes 1.47 and -1.5 becomes -1.47, while 0 becomes -0.03.
        setting.first = *setting.first - std::copysign(0.03, *setting.first);
        if (setting.second) setting.second = *setting.second - std::copysign(0.05, *setting.second);
      }
      SCOPED_TRACE("from " + figure.State());
      EXPECT_OK(figure.Drive(driven));
      figure.Expect(driven, kTolerance);
    }
  }
}

TEST_P(Promises, PivotAndWindednessFollowADrag) {
  auto sides = GetParam().sides;
  const int count = static_cast<int>(mVertices.size());
  // Without sides of its own, a specimen gets the closed ring 1-2, 2-3 and so on back to 1. The
  // condition asks the parameter, since the local copy stops being empty after the first round.
  for (int i = 1; GetParam().sides.empty() && i <= count; ++i) sides.emplace_back(i, i % count + 1);
  const std::vector<std::string> free = FreeBeside(Figure(mShape), "");
  std::vector<Settings> drags;
  for (const std::string& name : free) {
    // A side is told by the hyphen in its name and by having an X component among the free
    // variables; besides sides, only vertices are dragged.
    const bool isSide = name.find('-') != std::string::npos && std::ranges::count(free, name + 'X');
    if (!isSide && !std::ranges::count(mVertices, name)) continue;
    for (const Point to : {Point{7.3, 5.1}, {-6.2, 4.4}, {-5.7, -8.9}, {2.6, -3.3}}) {
      drags.push_back({{name, to.x, to.y}});
      drags.push_back({{name, to.x, to.y}, {"MouseMove"}});
    }
  }

  for (const Settings& pose : Poses()) {
    for (std::size_t i = 0; i < drags.size(); ++i) {
      // Each name contributes eight drags in a row. With four sides, i alone would pair drags 0
      // and 8 with the same side; the extra i / 4 moves drag 8 on to side 2.
      const auto [from, to] = sides[(i + i / sides.size()) % sides.size()];
      Figure figure(mShape, pose);
      // The quarter point is worked out from the figure before Set is entered, so it belongs to
      // the pose as it was.
      figure.Set({{"PivotLine", from, to}, QuarterWay(figure, from, to)});
      SCOPED_TRACE(drags[i][0].name + (drags[i].size() > 1 ? " by mouse " : " ") + figure.State());
      ASSERT_OK(figure.Drive(drags[i]));
      const Point centre = Vertex(figure, 1);
      // The pivot must still lie a quarter of the way along its side after the drag. For an
      // ellipse it must be at the first vertex instead, whatever side was chosen.
      figure.Expect({mShape.keyword == "ELLIPSE" ? Setting{"Xpi", centre.x, centre.y}
                                                 : QuarterWay(figure, from, to)},
        1e-5);
      ExpectWindednessAgrees(figure);
    }
  }
}

// Values are written with as many digits as tell them apart, so equal texts are equal bits.
TEST_P(Promises, StateTextReadsBack) {
  for (const Settings& pose : Poses()) {
    Figure figure(mShape, pose);
    // One third has no short decimal form, so a text with too few digits would show up as a
    // difference below.
    ASSERT_OK(figure.Drive({{"Xp", 1e-7, 1.0 / 3}, {"SR", 1.7, 0.1}}));
    const std::string state = StateOf(NewPart(mShape, figure.State()));
    EXPECT_EQ(state + ' ', figure.State());
    EXPECT_EQ(StateOf(NewPart(mShape, state)), state);
  }
}

/// Does at random what a careless host might.
class Monkey {
 public:
  Monkey(const Shape& shape, const std::string& state, unsigned seed)
      : mPart(NewPart(shape, state)), mNames(Split(Figure(shape).Usable())), mRandom(seed) {}

  // Holds every action to two rules: a call that fails leaves the state text as it was, and no
  // call lets "nan" or "inf" into it. The checks are here and not in Act because a fatal assertion
  // needs a function that returns void.
  void Step() {
    const std::string before = StateOf(mPart);
    const nsresult result = Act();
    const std::string after = StateOf(mPart);
    ASSERT_TRUE(NS_SUCCEEDED(result) || after == before) << before << "\nbecame\n" << after;
    ASSERT_EQ(after.find("nan"), std::string::npos) << after;
    ASSERT_EQ(after.find("inf"), std::string::npos) << after;
  }

 private:
  nsresult Act() {
    if (mFixed.empty() || Below(4) == 0) return FixAnother();
    const auto chosen = mFixed.begin() + Below(mFixed.size());
    // A reference of its own keeps the variable alive when case 0 erases it from the list. Half of
    // those cases then call Unfix, and the others merely let go.
    const nsCOMPtr<zdIVariable> variable = *chosen;
    switch (Below(8)) {
      case 0: mFixed.erase(chosen); return Below(2) ? variable->Unfix() : NS_OK;
      // The setters are chosen without regard to the variable's type, so a mismatch is part of the
      // trial and has to be refused without a trace.
      case 1: return do_QueryInterface<zdIRealVariable>(variable)->SetReal(Number());
      case 2: return do_QueryInterface<zdILengthVariable>(variable)->SetLength(Number());
      case 3: return do_QueryInterface<zdIIntPairVariable>(variable)->SetPair(Index(), Index());
      case 4: return variable->SetValueText(Wide(Text()));
      // Three times out of four this does nothing, which keeps state text rare among the actions.
      case 5: return Below(4) ? NS_OK : mPart->SetStateText(Wide(Name() + ": " + Text() + ';'));
      default: return do_QueryInterface<zdIPointVariable>(variable)->SetPoint(Number(), Number());
    }
  }

  nsresult FixAnother() {
    const nsCOMPtr<zdIVariable> variable = VariableOf(mPart, Below(8) ? Name() : "MouseMove");
    Observe(variable);
    PRBool fixed = PR_FALSE;
    const nsresult result = variable->Fix(&fixed);
    // Only a variable that was really fixed is kept; a refused one goes at the end of this
    // function.
    if (fixed) mFixed.push_back(variable);
    return result;
  }

  // The bound must not be 0. The generator's sequence is set by the C++ standard, and a plain
  // remainder, unlike the library's distributions, keeps the run for a seed the same everywhere.
  int Below(std::size_t bound) { return static_cast<int>(mRandom() % bound); }
  const std::string& Name() { return mNames[Below(mNames.size())]; }
  // Mostly 0 to 5, but one in eight is any 32-bit number, negative ones included.
  int Index() { return Below(8) ? Below(6) : static_cast<int>(mRandom()); }

  double Number() {
    constexpr double kOdd[] = {0, 0, 1e-7, -1e-6, 5e-324, kPi, 1e9, -1e160, 1.7e308, NAN, INFINITY};
    // Two out of three are whole numbers from -8 to 8, so that points often coincide or line up.
    return Below(3) ? Below(17) - 8 : kOdd[Below(std::size(kOdd))];
  }

  std::string Text() {
    constexpr const char* kTexts[] = {"", "abc", "(", "(3)", "0", "1", "2", "-1", "3px", "1e999",
      "nan", "(0, 0)", "(1, 2)", "(4, 1)", "(1e308, -1e308)", "(2, inf)", "99999999999"};
    return kTexts[Below(std::size(kTexts))];
  }

  nsCOMPtr<zdIPart> mPart;
  std::vector<std::string> mNames;
  std::vector<nsCOMPtr<zdIVariable>> mFixed;
  std::mt19937 mRandom;
};

TEST_P(Promises, NoInputDoesHarm) {
  const std::vector<Settings> poses = Poses();
  for (unsigned seed = 0; seed < 120; ++seed) {
    // Every third seed starts from an untouched part. The two after it share a pose but act
    // differently: seeds 1 and 2 both begin with pose 0.
    const bool isNew = seed % 3 == 0;
    Monkey monkey(
      mShape, isNew ? "" : Figure(mShape, poses[seed / 3 % poses.size()]).State(), seed);
    // A fatal failure only leaves Step itself. The macro ends the whole test then, and the seed in
    // the message is enough to repeat the run.
    for (int step = 0; step < 60; ++step) ASSERT_NO_FATAL_FAILURE(monkey.Step()) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, Promises, testing::ValuesIn(Specimens()));

}  // namespace
}  // namespace test
