/*
 * Loads the built module as the host would and checks its component table against a fixed list,
 * then uses that same table to exercise the constructors. The later tests work on live objects:
 * how long a figure lives, what access scripts get, and which error codes come back while the
 * state system is absent. The table tests go through ModuleInfo(), while the others reach the
 * objects through the Figure.h helpers. The last test restarts the environment twice, so the order
 * of its steps matters.
 */
#include <prlink.h>

#include <span>

#include "Figure.h"

namespace test {
namespace {

// Resolves NSGetModule by name, asks it for the module object and returns the table that the
// object points to. The library is not unloaded here, so the table's memory stays mapped after the
// local module pointer has been released.
const nsModuleInfo& ModuleInfo() {
  PRLibrary* library = PR_LoadLibrary(ZANDPARTS_MODULE);
  const auto getModule =
    reinterpret_cast<decltype(&NSGetModule)>(PR_FindFunctionSymbol(library, "NSGetModule"));
  nsCOMPtr<nsIModule> module;
  Require(getModule(nullptr, nullptr, getter_AddRefs(module)));
  const nsModuleInfo* info = nullptr;
  Require(module->GetModuleInfo(&info));
  return *info;
}

TEST(Module, ListsItsComponentsInOrder) {
  const struct {
    const char* name;
    nsCID cid;
    std::string tail;
  } expected[] = {
    {"ArcModel", "8E689052-3EB4-4F83-9039-45B80C2A05B5"_id, "/model;1?name=ARC"},
    {"CrossModel", "7671D44F-1BD2-47BC-B6F3-2ACC86D63BE2"_id, "/model;1?name=CROSS"},
    {"PLinesModel", "CA70898D-5AC4-43E7-80DF-6E4911E14541"_id, "/model;1?name=PLINES"},
    {"LineModel", "9F1B20FD-2C6F-41AC-9AEB-0A8FA8A993CF"_id, "/model;1?name=LINE"},
    {"CircleModel", "A308DFD7-1C07-489F-A8F9-153CF716BAB6"_id, "/model;1?name=CIRCLE"},
    {"RATriangleModel", "858E1A9E-1A3C-478F-82F3-1F42BA774AB2"_id, "/model;1?name=RATRIANGLE"},
    {"EsoTriangleModel", "11497AF8-7398-4F50-9C00-1A11A1B6BE4E"_id, "/model;1?name=ESOTRIANGLE"},
    {"KiteModel", "19B8EF8F-D4B7-43F6-A345-7AB6E2995C0B"_id, "/model;1?name=KITE"},
    {"RectangleModel", "20E2FC8F-6358-4505-8A92-BE95C1DC6CA1"_id, "/model;1?name=RECTANGLE"},
    {"RhombusModel", "3DAB7F2E-7A22-46D7-A1D8-FEE028EEC60E"_id, "/model;1?name=RHOMBUS"},
    {"PgramModel", "DD9D5101-D1C9-4E90-8F6F-83C079DC60A6"_id, "/model;1?name=PGRAM"},
    {"EllipseModel", "25C5A1C0-DB54-4F3A-A311-EF801DE15A72"_id, "/model;1?name=ELLIPSE"},
    {"TrapeziumModel", "FB35FEF4-E164-4A41-A925-7B05EFC08428"_id, "/model;1?name=TRAPEZIUM"},
    {"RPModelService", "2E196EAC-A86F-4FEA-A5A2-2E9FFD24A90C"_id, "/rpmodelservice;1"},
    {"UPModelService", "C482FEE6-3447-4AF1-9035-B9437AC4FB0F"_id, "/upmodelservice;1"},
    {"PartService", "DE5EED26-8B90-4BBE-B4A5-C25CE1404A19"_id, "/partservice;1"},
    {"Timermanager", "868DD772-9AD8-4052-B275-C3415A907DF9"_id, "/timermanager;1"},
  };
  const nsModuleInfo& info = ModuleInfo();
  EXPECT_EQ(info.mVersion, 0x10000U);
  EXPECT_STREQ(info.mModuleName, "\"ZandPartsModule\"");
  // The loop indexes expected[] by the module's own count, so a mismatch has to stop the test
  // here; a longer table would otherwise be read past the end of the array.
  ASSERT_EQ(info.mCount, std::size(expected));
  for (std::uint32_t i = 0; i < info.mCount; ++i) {
    const nsModuleComponentInfo& record = info.mComponents[i];
    EXPECT_STREQ(record.mDescription, expected[i].name);
    EXPECT_TRUE(record.mCID == expected[i].cid) << expected[i].name;
    // The expected ID is the shared prefix followed by the tail, so the ARC record must end in
    // "/model;1?name=ARC".
    EXPECT_EQ(record.mContractID, ZD_CONTRACT_PREFIX + expected[i].tail);
  }
}

// Creates every component twice while the first instance is still held, so equal pointers mean
// real sharing and not a reused address. The ending of the description decides what is expected:
// "ArcModel" must give the same object again, while "RPModelService" contains "Model" but ends in
// "Service" and must give a new one.
TEST(Module, SharesFiguresButNotServices) {
  for (const auto& record : std::span(ModuleInfo().mComponents, ModuleInfo().mCount)) {
    SCOPED_TRACE(record.mDescription);
    const auto first = do_CreateInstance<nsISupports>(record.mContractID);
    ASSERT_TRUE(first);
    EXPECT_EQ(do_CreateInstance<nsISupports>(record.mContractID) == first,
      std::string_view(record.mDescription).ends_with("Model"));

    // The pointer starts out as its own address, which is not null, so the check below proves that
    // the constructor cleared it on failure. It is primed again before the aggregation case for
    // the same reason.
    void* result = &result;
    EXPECT_EQ(record.mConstructor(nullptr, zdIPart::kIID, &result), NS_ERROR_NO_INTERFACE);
    EXPECT_EQ(result, nullptr);
    result = &result;
    EXPECT_EQ(
      record.mConstructor(first, NS_GET_IID(nsISupports), &result), NS_ERROR_NO_AGGREGATION);
    EXPECT_EQ(result, nullptr);
    // With nowhere to store a result, the null pointer is reported even though the interface asked
    // for is one that the component lacks.
    EXPECT_EQ(record.mConstructor(nullptr, zdIPart::kIID, nullptr), NS_ERROR_NULL_POINTER);
  }
}

TEST(Module, MakesAFigureAnewAfterItsLastRelease) {
  // The temporary Figure is gone at the end of this statement and just the variable stays held.
  // Holding it also keeps its address from being reused, so the comparison below is meaningful.
  const nsCOMPtr<zdIStateVariable> orphan = Figure("LINE").Variable("X1");
  const Figure line("LINE");
  EXPECT_NE(line.Variable("X1"), orphan);
  nsCOMPtr<zdIValue> value;
  // The orphan cannot compute even from valid values of a figure with the same keyword, because
  // its own figure is gone.
  EXPECT_EQ(orphan->Compute(line.Values(), getter_AddRefs(value)), NS_ERROR_FAILURE);
}

TEST(Module, AnswersScripts) {
  const Figure line("LINE");
  const auto part = NewPart("LINE");
  const auto solver = line.Prepare({{"X1"}}).solver;
  const auto handle = VariableOf(part, "X1");
  for (nsISupports* open : std::initializer_list<nsISupports*>{
         line.Model(), line.Variable("X1").get(), solver.get(), handle.get()}) {
    EXPECT_EQ(AccessThrough(open, zdIVariableList::kIID), "AllAccess");
  }
  // Parts and the part service grant access by interface: the service answers for zdIPartService
  // but gives an empty string for zdIPart, and a part does the same for nsISupports.
  EXPECT_EQ(AccessThrough(part, zdIPart::kIID), "AllAccess");
  EXPECT_EQ(AccessThrough(Parts(), zdIPartService::kIID), "AllAccess");
  EXPECT_EQ(AccessThrough(Parts(), zdIPart::kIID), "");
  EXPECT_EQ(AccessThrough(part, NS_GET_IID(nsISupports)), "");
}

TEST(Module, FailsCleanlyWithoutAStateSystem) {
  const Figure circle("CIRCLE");
  // The solver, lists and part are made before the restart, so that the calls below fail on
  // objects that were complete when the state system went away.
  const Figure::Drag drag = circle.Prepare({{"Xr", 1, 0}});
  const auto driven = circle.List("Xr");
  const auto twice = circle.List("Xr Xr");
  const auto part = NewPart("CIRCLE");
  Restart(/*withStateSystem=*/false);

  nsCOMPtr<zdIValue> value;
  nsCOMPtr<zdIModelObject> solver;
  constexpr nsresult kLookUpFailure = NS_ERROR_FACTORY_NOT_REGISTERED;
  EXPECT_EQ(circle.Variable("Xr")->Compute(circle.Values(), getter_AddRefs(value)), kLookUpFailure);
  EXPECT_EQ(drag.solver->Solve(circle.Values(), drag.driven), kLookUpFailure);
  EXPECT_EQ(circle.Model()->CreateModelInput(driven, getter_AddRefs(solver)), kLookUpFailure);
  nsCOMPtr<zdIVariableList> free;
  testing::internal::CaptureStdout();
  EXPECT_EQ(circle.Model()->GetFreeVariables(twice, getter_AddRefs(free)), kLookUpFailure);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to get service");
  // The part and the part service report a plain failure here, unlike the model's calls above,
  // which pass on the code of the failed lookup.
  EXPECT_EQ(part->SetStateText(u""), NS_ERROR_FAILURE);
  nsCOMPtr<zdIPart> another;
  EXPECT_EQ(Parts()->CreatePart(u"CIRCLE", getter_AddRefs(another)), NS_ERROR_FAILURE);

  // A model that is made now gets no variables, even when the state system turns up later.
  const auto model = Shape("LINE").NewModel();
  nsCOMPtr<zdIVariableList> list;
  testing::internal::CaptureStdout();
  EXPECT_EQ(model->GetHandles(getter_AddRefs(list)), kLookUpFailure);
  EXPECT_EQ(model->GetUsableVariables(getter_AddRefs(list)), kLookUpFailure);
  // The message carries no line break, so two failing calls print it twice in a row.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to get serviceFailed to get service");
  Restart();
  PRBool found = PR_FALSE;
  // With the state system back, the code changes from the lookup failure to a plain one: the
  // service is found again, but this model still has no variables to offer.
  EXPECT_EQ(model->HasParameter(u"X1", &found), NS_ERROR_FAILURE);
  EXPECT_EQ(model->GetHandles(getter_AddRefs(list)), NS_ERROR_FAILURE);
}

}  // namespace
}  // namespace test
