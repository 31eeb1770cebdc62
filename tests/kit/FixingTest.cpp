// The rules for fixed and driven sets that all figures share, shown on the rectangle.
#include "Figure.h"

namespace test {
namespace {

// A row gives the fixed names, then names that must be free, then names that must not be. Interior
// angles, bounds corners and the like can be read but are not offered, fixing XMY is refused
// outright, and so is naming X1 twice.
TEST(Fixing, NeverOffersWhatCanOnlyBeRead) {
  ExpectFree("RECTANGLE", {
                            {"", "X1 X1SR Xp Xpi X4-1T AR WH PivotLine MouseMove",
                              "ThetaInt1 Windedness XM XMX BBoxTR BBoxBLY X0-1 X0-2L X1-3"},
                            {"XMY", kRefused},
                            {"X1 X1", kRefused},
                          });
}

TEST(Fixing, KeepsToOneWayOfChangingTheFigure) {
  const Figure figure("RECTANGLE");
  // The free names are compared as one string, so a row lists everything still free, in the
  // model's order. Three corners settle a rectangle and leave just MouseMove. X3-4X cannot join X1
  // and X2X, because opposite sides are equal and X1X - X2X already gives it.
  const std::pair<const char*, const char*> cases[] = {
    {"Xpi", "PivotLine MouseMove"},
    {"XpiY", "XpiX PivotLine MouseMove"},
    {"PivotLine", "Xpi XpiX XpiY MouseMove"},
    {"X2SR MouseMove", ""},
    {"X2SRX", "X2SRY MouseMove"},
    {"AR", "Xp XpX XpY MouseMove"},
    {"Area", "Xp XpX XpY Rotation MouseMove"},
    {"Rotation Xp", "Scale Area Perimeter MouseMove"},
    {"XpY", "XpX SR Rotation Scale AR Area PR Perimeter MouseMove"},
    {"X1 X2 X3", "MouseMove"},
    {"X1 X2X X3-4X", kRefused},
    {"X1 X3-4L X4Y", "X4X X3-4T MouseMove"},
  };
  for (const auto& [fixed, free] : cases) EXPECT_EQ(figure.Free(fixed), free) << fixed;
}

// A coordinate takes its whole point out of the free list but leaves its partner: X1X removes X1
// and keeps X1Y. The refused sets hold something that the rest already gives, such as a fourth
// corner after three, or X1-2 beside both of its ends, or they mix parts that do not go together,
// such as X1-2X with X1-2L.
TEST(Fixing, TakesOutWhatIsDetermined) {
  ExpectFree("RECTANGLE", {
                            {"X1X", "X1Y X2 X1-2 WH", "X1 X1SR Xp Xpi SR Area PivotLine"},
                            {"X1X X1Y X2X X2Y", "X3"},
                            {"X1-2X", "X1-2Y", "X1-2 X1-2L X1-2T WH Width Height"},
                            {"X2-3", "WH", "Width Height"},
                            {"X2-3T", "X2-3L WH Width", "X2-3X"},
                            {"X1 X1-2", "X3 X4", "X2 X2Y"},
                            {"X1-2 X2-3", "X1", "X3-4 X4-1L WH"},
                            {"X1-2X X1-2L", kRefused},
                            {"X1-2 X2-3L X4-1L", kRefused},
                            {"X1 X2 X3 X4", kRefused},
                            {"X1 X2 X1-2", kRefused},
                            {"X2 X1-2", kRefused},
                          });
}

// A row gives the driven names, then the full list with what is held added: turning by Rotation
// alone also holds Scale and Xp. ThetaInt1 is accepted beside Xpi but refused by itself, and an
// empty set is refused too.
TEST(Driving, AddsWhatASolverNeeds) {
  ExpectHolds("RECTANGLE", {
                             {"Xpi", "Xpi PivotLine"},
                             {"XpiX", "XpiX XpiY PivotLine"},
                             {"PivotLine XpiY", "PivotLine XpiY"},
                             {"PivotLine", "PivotLine Xpi"},
                             {"Xpi ThetaInt1", "Xpi PivotLine ThetaInt1"},
                             {"X1SRY", "X1SRY X1SRX"},
                             {"Scale", "Scale Rotation Xp"},
                             {"Rotation", "Rotation Scale Xp"},
                             {"Area Rotation", "Area Xp Rotation"},
                             {"XpX XpY", "XpX XpY SR SR"},
                             {"Xp PR", "Xp PR"},
                             {"SR XpY", "SR Xp XpY XpX"},
                             {"X1X X1Y", "X1X X1Y"},
                             {"", kRefused},
                             {"ThetaInt1", kRefused},
                             {"X1 Xpi", kRefused},
                             {"Xpi X0-1", kRefused},
                             {"Xpi SR", kRefused},
                             {"X1-2 Scale", kRefused},
                             {"Width Scale", kRefused},
                           });
}

/// A host's own variable, which has the same interface as the library's.
class HostVariable final : public nsImplements<zdIStateVariable> {
 public:
  // Borrows the name of a real corner, so a lookup by name alone would take this object for the
  // model's own.
  NS_IMETHOD GetName(nsAString& name) override {
    name.assign(u"X1");
    return NS_OK;
  }
  NS_IMETHOD GetValueType(zdValueType* type) override {
    return NS_Answer(type, zdValueType::Point);
  }
  // The same category as the library's X1 reports, which leaves identity as the difference.
  NS_IMETHOD GetCategory(std::int32_t* category) override { return NS_Answer(category, 3); }
  NS_IMETHOD Compute(zdIValueMap*, zdIValue**) override { return NS_ERROR_FAILURE; }
};

TEST(Driving, RefusesWhatIsNotTheModelsOwn) {
  const Figure line("LINE");
  const Figure circle("CIRCLE");
  nsCOMPtr<zdIModelObject> solver;
  nsCOMPtr<zdIVariableList> free;
  // The strangers are a null entry, a variable of another model whose name this model also has,
  // and a foreign implementation.
  for (const auto& stranger : {nsCOMPtr<zdIStateVariable>(), circle.Variable("PivotLine"),
         nsCOMPtr<zdIStateVariable>(new HostVariable)}) {
    // The list starts with a name that is accepted alone, so the refusal is due to the stranger
    // after it.
    const auto list = line.List("Xpi");
    ASSERT_OK(list->AppendElement(stranger));
    EXPECT_EQ(line.Model()->CreateModelInput(list, getter_AddRefs(solver)), NS_ERROR_FAILURE);
    EXPECT_EQ(line.Model()->GetFreeVariables(list, getter_AddRefs(free)), NS_ERROR_FAILURE);
  }
  EXPECT_EQ(line.Model()->CreateModelInput(nullptr, getter_AddRefs(solver)), NS_ERROR_NULL_POINTER);
  EXPECT_EQ(line.Model()->GetFreeVariables(line.List(""), nullptr), NS_ERROR_NULL_POINTER);
}

}  // namespace
}  // namespace test
