/*
 * Checks the variables that a model hands out: their kinds and links, their names and order, and
 * the values they compute. A variable computes from a map of handle values, reading the handles in
 * the model's order and stopping after the last one it needs. Handles and variables remember what
 * they last read or made, so several tests change a value, swap the map or interrupt a compute,
 * then check that nothing stale comes back. Two small maps that wrap a real one serve for that:
 * one interferes during a lookup, the other records the lookups. The last tests cover cut links
 * and variables that outlive their model.
 */
#include <zandparts/zdIModelVariable.h>

#include <algorithm>

#include "Figure.h"
#include "PassingMap.h"

namespace test {
namespace {

std::string Named(nsISupports* face) {
  return face ? NameOf(do_QueryInterface<zdIStateVariable>(face)) : "none";
}

template <class Kind>
nsCOMPtr<Kind> As(const Figure& figure, const char* name) {
  return do_QueryInterface<Kind>(figure.Variable(name));
}

/// "mode source link" of a vector or a component.
template <class Kind>
std::string Describe(const Figure& figure, const char* name) {
  const auto kind = As<Kind>(figure, name);
  return std::to_string(static_cast<int>(kind->GetMode())) + ' ' + Named(kind->GetSource()) + ' ' +
         Named(kind->GetLink());
}

TEST(Variables, KnowTheirKindTypeAndCategory) {
  // The order matters: a position here is the number that GetKind returns and that the kind column
  // below uses.
  const nsIID kinds[] = {zdIPointKind::kIID, zdIVectorKind::kIID, zdIPairKind::kIID,
    zdISizePairKind::kIID, zdICoordinateKind::kIID, zdIVectorComponentKind::kIID,
    zdIPairComponentKind::kIID, zdISizeComponentKind::kIID, zdIInteriorAngleKind::kIID,
    zdIPivotLineKind::kIID, zdIWindednessKind::kIID, zdIBoundsCornerKind::kIID,
    zdIBoundsCoordinateKind::kIID, zdIMouseMoveKind::kIID};
  const struct {
    const char* name;
    int kind, type, category;
    const char* figure = "RECTANGLE";
  } cases[] = {{"X1", 0, 4, 3}, {"X1SR", 0, 4, 7}, {"X0-1", 1, 4, 2}, {"SR", 2, 4, 7},
    {"AR", 2, 6, 8}, {"PR", 2, 6, 9}, {"WH", 3, 5, 0}, {"RA", 3, 6, 9, "CIRCLE"},
    {"DOA", 3, 6, 9, "CIRCLE"}, {"X1SRY", 4, 1, 3}, {"X1-2Y", 5, 1, 2}, {"X1-2L", 5, 2, 0},
    {"X1-2T", 5, 1, 4}, {"Area", 6, 2, 1}, {"Perimeter", 6, 2, 0}, {"Scale", 6, 1, 10},
    {"Rotation", 6, 1, 4}, {"Height", 7, 2, 0}, {"Angle", 7, 1, 4, "CIRCLE"},
    {"OrthoAngle", 7, 1, 4, "CIRCLE"}, {"ThetaInt2", 8, 2, 4}, {"PivotLine", 9, 3, 6},
    {"Windedness", 10, 0, 11}, {"BBoxBL", 11, 4, 3}, {"BBoxBLX", 12, 1, 3},
    {"MouseMove", 13, 0, 12}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The figure is a temporary that is gone after this statement, so type, category and kind are
    // answered without it.
    const auto variable = Figure(row.figure).Variable(row.name);
    zdValueType type{};
    std::int32_t category = -1;
    EXPECT_TRUE(variable->GetValueType(&type) == NS_OK && static_cast<int>(type) == row.type);
    EXPECT_TRUE(variable->GetCategory(&category) == NS_OK && category == row.category);
    EXPECT_EQ(static_cast<int>(do_QueryInterface<zdIModelVariable>(variable)->GetKind()), row.kind);
    for (int i = 0; i < 14; ++i) {
      const auto face = do_Query<nsISupports>(
        [&](const nsIID&, void** result) { return variable->QueryInterface(kinds[i], result); });
      // Of the kind interfaces, the variable's own alone may answer, and it must lead back to the
      // same object; the other queries give null.
      EXPECT_EQ(do_QueryInterface<nsISupports>(face), i == row.kind ? variable.get() : nullptr);
    }
  }
}

TEST(Variables, AnswerForTheirFourFacesAlone) {
  const auto variable = Figure("LINE").Variable("X1");
  const nsIID others[] = {zdIModel::kIID, zdIVectorKind::kIID,
    "5F0B6C1E-7A43-4D0B-9C55-2E8D41A7B9D3"_id,  // one that the library once kept for itself
    "00000000-0000-0000-0000-000000000001"_id};
  for (const nsIID& iid : others) {
    // Starts as a non-null pointer, so the check below proves that a refused query clears it.
    void* face = &face;
    EXPECT_EQ(variable->QueryInterface(iid, &face), NS_ERROR_NO_INTERFACE);
    EXPECT_EQ(face, nullptr);
  }
}

TEST(Variables, AreLinked) {
  const Figure figure("RECTANGLE");
  const auto copy = As<zdIPointKind>(figure, "X4SR");
  EXPECT_EQ(copy->GetMode(), zdPointMode::VertexCopy);
  EXPECT_EQ(copy->GetSource(), 4);
  // Links run round the ring, so the last corner leads back to the first.
  EXPECT_EQ(Named(copy->GetLink()), "X1SR");
  EXPECT_EQ(Named(As<zdIPointKind>(figure, "X2")->GetLink()), "X3");
  EXPECT_EQ(Named(As<zdIInteriorAngleKind>(figure, "ThetaInt3")->GetMode()), "X3");
  EXPECT_EQ(Named(As<zdIBoundsCoordinateKind>(figure, "BBoxBLY")->GetSource()), "BBoxBL");
  EXPECT_EQ(Describe<zdIVectorKind>(figure, "X4-1"), "0 X4 X1");
  EXPECT_EQ(Describe<zdIVectorKind>(figure, "X0-2"), "1 Xpi X2");
  // X0-2 starts from the pivot on a rectangle but from Xp on a line, so its source depends on the
  // figure.
  EXPECT_EQ(Describe<zdIVectorKind>(Figure("LINE"), "X0-2"), "1 Xp X2");
  EXPECT_EQ(Describe<zdICoordinateKind>(figure, "XpiX"), "0 Xpi XpiY");
  EXPECT_EQ(Describe<zdICoordinateKind>(figure, "XpiY"), "1 Xpi none");
  EXPECT_EQ(Describe<zdIVectorComponentKind>(figure, "X1-2T"), "3 X1-2 X1-2L");
  EXPECT_EQ(Describe<zdIPairComponentKind>(figure, "Scale"), "2 SR Area");
  EXPECT_EQ(Describe<zdIPairComponentKind>(figure, "Perimeter"), "1 PR Rotation");
  // A line has no area for Scale to link to, while on the rectangle above the link leads there.
  EXPECT_EQ(Describe<zdIPairComponentKind>(Figure("LINE"), "Scale"), "2 SR none");
  EXPECT_EQ(Describe<zdISizeComponentKind>(figure, "Height"), "1 WH Width");
}

TEST(Variables, OfARingComeInOrder) {
  std::string wholes;
  const std::vector<std::string> usable = Split(Figure("RECTANGLE").Usable());
  for (const std::string& name : usable) {
    // Drops a name when the same name less its last letter is also usable, which removes
    // components: X1X goes because X1 is there. Xpi goes too, because of Xp, and so is missing
    // from the list below.
    if (std::ranges::count(usable, name.substr(0, name.size() - 1)) == 0) wholes += name + ' ';
  }
  EXPECT_EQ(usable.size(), 111U - 3 * 5);
  EXPECT_EQ(wholes,
    "X4 ThetaInt4 X4SR X3 ThetaInt3 X3SR X2 ThetaInt2 X2SR X1 ThetaInt1 X1SR Xp XM "
    "X4-1 X3-4 X2-3 X1-2 X0-4 X0-3 X0-2 X0-1 SR Rotation Scale AR Area PR Perimeter "
    "WH Width Height PivotLine Windedness MouseMove BBoxTR BBoxBL ");
}

TEST(Variables, AreFoundByTheirExactName) {
  const auto model = Shape("RECTANGLE").NewModel();
  nsCOMPtr<zdIStateVariable> variable;
  PRBool found = PR_FALSE;
  EXPECT_TRUE(model->HasParameter(u"X2-4", &found) == NS_OK && found);
  // An unknown name is an ordinary answer here, success with found set to false. An empty name is
  // an error, and GetParameter fails for a name it does not know.
  EXPECT_TRUE(model->HasParameter(u"X3-1", &found) == NS_OK && !found);
  EXPECT_EQ(model->HasParameter(u"", &found), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(model->GetParameter(u"x1", getter_AddRefs(variable)), NS_ERROR_FAILURE);
  // The low byte of U+0131 is the digit 1, so a lookup that cut characters down to bytes would
  // wrongly find X1.
  EXPECT_EQ(model->GetParameter(u"X\u0131", getter_AddRefs(variable)), NS_ERROR_FAILURE);
  EXPECT_EQ(model->GetParameter(u"X1", nullptr), NS_ERROR_NULL_POINTER);
  std::uint16_t type = 0;
  EXPECT_TRUE(model->GetModelType(&type) == NS_OK && type == 2);
}

TEST(Variables, CountAnUnreadHandleAndThoseAfterItAsZero) {
  const Figure line("LINE", {{"X1", 1, 2}, {"X2", 3, 4}, {"Xpi", 5, 6}});
  // Xpi comes after X2 in the order of reading, so it counts as zero as well, though its own value
  // is still in the map.
  ASSERT_OK(line.Values()->SetValueOf(line.Variable("X2"), nullptr));
  line.Expect({{"X1", 1, 2}, {"X2", 0, 0}, {"Xpi", 0, 0}});
  nsCOMPtr<zdIValue> value;
  EXPECT_EQ(line.Variable("X1")->Compute(nullptr, getter_AddRefs(value)), NS_ERROR_NULL_POINTER);
  // The square of 1e200 overflows, so Area has no value at all, while Radius and Rotation still
  // have theirs.
  Figure("CIRCLE", {{"Xr", 1e200, 0}}).Expect({{"Radius", 1e200}, {"Area"}, {"Rotation", 0}});
}

// Each handle remembers the numbers of the value that it read last, so each new value must be read.
TEST(Variables, ReadEveryNewValueOfAHandle) {
  Figure line("LINE", {{"X1", 1, 2}, {"X2", 3, 4}});
  line.Expect({{"X1-2", 2, 2}});
  nsCOMPtr<zdIValue> length;
  ASSERT_OK(StateSystem()->CreateLengthValue(3, getter_AddRefs(length)));
  ASSERT_OK(line.Values()->SetValueOf(line.Variable("X2"), length));  // Not a point: unread.
  // X2 now counts as (0, 0), and less X1 at (1, 2) that gives (-1, -2). The old (3, 4) must not
  // linger.
  line.Expect({{"X1-2", -1, -2}});
  line.Set({{"X2", 5, 7}});
  line.Expect({{"X1-2", 4, 5}});
  // The same length object as before, to show that a good value read in between is forgotten as
  // well.
  ASSERT_OK(line.Values()->SetValueOf(line.Variable("X2"), length));
  line.Expect({{"X1-2", -1, -2}});
}

/// Has a variable computed from another map whenever the handle is looked up in this one.
class MeddlingMap final : public PassingMap {
 public:
  MeddlingMap(
    zdIValueMap* real, zdIStateVariable* handle, zdIStateVariable* computed, zdIValueMap* other)
      : PassingMap(real), mHandle(handle), mComputed(computed), mOther(other) {}

  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) override {
    nsCOMPtr<zdIValue> ignored;
    // Runs a whole compute from the other map before this lookup returns, so the compute that
    // asked is interrupted between two of its reads.
    if (variable == mHandle) mComputed->Compute(mOther, getter_AddRefs(ignored));
    return PassingMap::GetValueOf(variable, value);
  }

 private:
  nsCOMPtr<zdIStateVariable> mHandle;
  nsCOMPtr<zdIStateVariable> mComputed;
  nsCOMPtr<zdIValueMap> mOther;
};

// Works for a vector such as X1-2 as well as for a point, since its value can be read through the
// same x and y interface.
std::pair<double, double> PointOn(zdIValueMap* map, zdIStateVariable* variable) {
  nsCOMPtr<zdIValue> value;
  Require(variable->Compute(map, getter_AddRefs(value)));
  std::pair<double, double> point;
  const auto face = do_QueryInterface<zdIPointValue>(value);
  Require(face->GetX(&point.first));
  Require(face->GetY(&point.second));
  return point;
}

// A variable that is computed again from the very values that it was made from hands out what it
// worked out then. A compute that the host interrupts with another may find the handles holding
// values of two maps afterwards, and must not take what it made for the ones it read.
TEST(Variables, WorkOutAgainWhatAnInterruptedComputeMade) {
  const Figure a("LINE", {{"X1", 1, 1}, {"X2", 4, 5}});
  const nsCOMPtr start = a.Variable("X1");
  const nsCOMPtr end = a.Variable("X2");
  const nsCOMPtr side = a.Variable("X1-2");
  const auto mapOf = [&](zdIValue* startValue, zdIValue* endValue) {
    nsCOMPtr<zdIVariableList> handles;
    Require(a.Model()->GetHandles(getter_AddRefs(handles)));
    nsCOMPtr<zdIValueMap> map;
    Require(StateSystem()->CreateValueList(handles, getter_AddRefs(map)));
    // The value objects themselves are put in, not fresh copies of their numbers, so two maps can
    // share one.
    Require(map->SetValueOf(start, startValue));
    Require(map->SetValueOf(end, endValue));
    return map;
  };
  const auto point = [](double x, double y) {
    nsCOMPtr<zdIValue> value;
    Require(StateSystem()->CreatePointValue(x, y, getter_AddRefs(value)));
    return value;
  };
  const auto valueIn = [](zdIValueMap* map, zdIStateVariable* variable) {
    nsCOMPtr<zdIValue> value;
    Require(map->GetValueOf(variable, getter_AddRefs(value)));
    return value;
  };
  const nsCOMPtr far = point(10, 10);
  const nsCOMPtr b = mapOf(far, point(20, 30));
  EXPECT_EQ(PointOn(b, side), std::pair(10.0, 20.0));
  // Asks again with nothing changed, the case in which the earlier result may be handed out.
  EXPECT_EQ(PointOn(b, side), std::pair(10.0, 20.0));
  EXPECT_EQ(PointOn(a.Values(), side), std::pair(3.0, 4.0));
  const nsCOMPtr meddling = new MeddlingMap(a.Values(), end, side, b);
  // X1 is read as (1, 1); looking up X2 then computes the side from b, which reads X1 as (10, 10).
  // The outer compute goes on with (4, 5) for X2 and must still answer (3, 4).
  EXPECT_EQ(PointOn(meddling, side), std::pair(3.0, 4.0));
  // This map pairs the X1 of b with the X2 of the line, the very mixture that the interrupted
  // handles may be left holding. If (3, 4) had been kept for that pair, it would come back here in
  // place of (4, 5) - (10, 10).
  EXPECT_EQ(PointOn(mapOf(far, valueIn(a.Values(), end)), side), std::pair(-6.0, -5.0));
}

/// Notes the handles whose values are asked for.
class ReadingMap final : public PassingMap {
 public:
  using PassingMap::PassingMap;

  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) override {
    // Noted before the value is fetched, so a handle without a value is recorded too.
    read += NameOf(variable) + ' ';
    return PassingMap::GetValueOf(variable, value);
  }

  std::string read;
};

/// The handles that the variable reads.
std::string ReadBy(const Figure& figure, const char* name) {
  const nsCOMPtr map = new ReadingMap(figure.Values());
  nsCOMPtr<zdIValue> value;
  figure.Variable(name)->Compute(map, getter_AddRefs(value));
  return map->read;
}

TEST(Variables, ReadTheHandlesInOrderUpToTheLastThatTheyNeed) {
  const Figure rectangle("RECTANGLE", {{"X1", 1, 1}, {"X1-2", 4, 0}, {"X4-1L", 2}});
  EXPECT_EQ(rectangle.Handles(), "X1 Xpi X4-1L X1-2 SR PivotLine Windedness");
  // X2 needs X1 and X1-2, but Xpi and X4-1L lie between them in the order and are read on the way.
  // A handle's place in the order therefore decides what a variable costs to compute.
  EXPECT_EQ(ReadBy(rectangle, "X2"), "X1 Xpi X4-1L X1-2 ");
  EXPECT_EQ(ReadBy(rectangle, "X1X"), "X1 ");
  EXPECT_EQ(ReadBy(rectangle, "Area"), "X1 Xpi X4-1L X1-2 ");
  EXPECT_EQ(ReadBy(rectangle, "Rotation"), "X1 Xpi X4-1L X1-2 SR ");
  EXPECT_EQ(ReadBy(rectangle, "X3"), "X1 Xpi X4-1L X1-2 SR PivotLine Windedness ");
  const Figure pentagon(RegularPolygon(5), {{"X1-2", 1, 0}});
  // The angles of a regular pentagon are the same whatever its handles hold, so nothing is read.
  EXPECT_EQ(ReadBy(pentagon, "ThetaInt2"), "");
  EXPECT_EQ(ReadBy(pentagon, "Perimeter"), "X1 Xpi X1-2 ");
}

TEST(Variables, ReadTheInputsThatTheyAreGiven) {
  Figure line("LINE", {{"X1", 1, 2}, {"X2", 3, 4}});
  const auto segment = As<zdIModelVariable>(line, "X1-2");
  line.Expect({{"X1-2", 2, 2}});
  line.Set({{"X2", 5, 7}});
  ASSERT_OK(segment->SetInputs(line.List("X1 X2")));  // Nothing known of the old ones holds.
  line.Expect({{"X1-2", 4, 5}});
  ASSERT_OK(segment->SetInputs(line.List("X2")));
  // Without X1 among the inputs its place counts as zero: (5, 7) - (0, 0).
  line.Expect({{"X1-2", 5, 7}});
  ASSERT_OK(segment->SetInputs(nullptr));
  // With no inputs the variable gives no value, rather than the last one it made.
  line.Expect({{"X1-2"}});
}

TEST(Variables, DoWithoutALinkThatTheHostHasCutOrLedAstray) {
  const Figure triangle(UserPolygon(3));
  const Figure larger(UserPolygon(9));
  // The link now leads into another model, to a corner that a triangle does not have. With X2X
  // detached as well, the held corner X3 must still be found.
  As<zdICoordinateKind>(triangle, "X1X")->SetLink(As<zdICoordinateKind>(larger, "X9Y"));
  As<zdIModelVariable>(triangle, "X2X")->Detach();
  EXPECT_EQ(triangle.Driving("X1X X2X"), "X1X X2X X3");
}

TEST(Variables, TakeNoReferencesOnceTheirModelIsGone) {
  nsCOMPtr<zdIModel> circle = Shape("CIRCLE").NewModel();
  nsCOMPtr<zdIModel> polygon = UserPolygon(3).NewModel();
  nsCOMPtr<zdIVariableList> handles;
  nsCOMPtr<zdIStateVariable> pivot;
  nsCOMPtr<zdIStateVariable> corner;
  Require(circle->GetHandles(getter_AddRefs(handles)));
  Require(circle->GetParameter(u"Xpi", getter_AddRefs(pivot)));
  Require(polygon->GetParameter(u"X1", getter_AddRefs(corner)));
  // From here on the variables and the list are kept alive by the pointers above alone.
  circle = nullptr;
  polygon = nullptr;

  // Either would hold the variable in a ring of its own, which nothing would ever cut.
  EXPECT_EQ(do_QueryInterface<zdIModelVariable>(pivot)->SetInputs(handles), NS_ERROR_FAILURE);
  const auto point = do_QueryInterface<zdIPointKind>(corner);
  point->SetLink(point);
  // SetLink returns no result to check, so the refusal shows in the link staying null.
  EXPECT_EQ(point->GetLink(), nullptr);
  nsCOMPtr<zdIValueMap> map;
  nsCOMPtr<zdIValue> value;
  Require(StateSystem()->CreateValueList(handles, getter_AddRefs(map)));
  EXPECT_EQ(pivot->Compute(map, getter_AddRefs(value)), NS_ERROR_FAILURE);
}

TEST(Variables, MeasureAnExtent) {
  double points[][2] = {{0, 0}, {2, -1}, {1, 3}};
  // GetExtent takes an array of pointers to coordinate pairs, not a plain two-dimensional array.
  double* const pointers[] = {points[0], points[1], points[2]};
  std::array<double, 4> extent{};
  As<zdIBoundsCornerKind>(Figure("LINE"), "BBoxTR")
    ->GetExtent(pointers, 3, extent[0], extent[1], extent[2], extent[3]);
  // The order is largest x, smallest x, largest y, smallest y, here 2 and 0, then 3 and -1.
  EXPECT_EQ(extent, (std::array<double, 4>{2, 0, 3, -1}));
}

}  // namespace
}  // namespace test
