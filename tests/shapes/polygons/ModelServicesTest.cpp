/*
 * Checks the two services that make polygon models, first directly through their interfaces and
 * then through parts and drags at the extremes of the vertex count. Both services go through the
 * same template, which also checks that neither answers to the other's interface. The drags cover
 * one and two vertices, where area and sides degenerate, and 1024, the largest count.
 */
#include <zandparts/zdIModelService.h>

#include "Figure.h"

namespace test {
namespace {

template <class Service, class Other>
void ExpectService(const char* contractID) {
  SCOPED_TRACE(contractID);
  const auto service = do_CreateInstance<Service>(contractID);
  // The calls below go through this pointer, so the test has to stop here if there is none.
  ASSERT_TRUE(service);
  EXPECT_FALSE(do_QueryInterface<Other>(service));
  EXPECT_EQ(AccessThrough(service, NS_GET_IID(zdIPart)), "AllAccess");

  nsCOMPtr<zdIModel> first;
  nsCOMPtr<zdIModel> second;
  // 0 and 1025 lie just outside the accepted range of 1 to 1024.
  for (const int count : {-1, 0, 1025}) {
    EXPECT_EQ(service->CreateModel(count, getter_AddRefs(first)), NS_ERROR_INVALID_ARG) << count;
  }
  // The count is a good one, so the missing out pointer is what gets refused.
  EXPECT_EQ(service->CreateModel(3, nullptr), NS_ERROR_NULL_POINTER);
  EXPECT_OK(service->CreateModel(3, getter_AddRefs(first)));
  EXPECT_OK(service->CreateModel(3, getter_AddRefs(second)));
  // Both models are still referenced here, so the second cannot have reused the first one's
  // address.
  EXPECT_NE(first.get(), second.get());
}

TEST(ModelServices, MakeANewModelForEachSoundRequest) {
  ExpectService<zdIRPModelService, zdIUPModelService>(ZD_RPMODELSERVICE_CONTRACTID);
  ExpectService<zdIUPModelService, zdIRPModelService>(ZD_UPMODELSERVICE_CONTRACTID);
}

// With 2.6 million variables, any step that is quadratic in them would never end.
TEST(ModelServices, ServeTheLargestPolygon) {
  // The other vertices are at the origin, so the polygon amounts to the triangle (0, 0), (4, 0),
  // (4, 3), whose area is 6.
  const nsCOMPtr<zdIPart> part = NewPart(UserPolygon(1024), "X1: (4, 0);");
  EXPECT_OK(Fixed(part, "X1024")->SetValueText(u"(4, 3)"));
  EXPECT_EQ(TextOf(VariableOf(part, "Area")), "6");
}

TEST(ModelServices, ServePointsAndSegments) {
  for (const auto polygon : {RegularPolygon, UserPolygon}) {
    SCOPED_TRACE(polygon(1).keyword);
    const Settings point = {{"X1", 3, 4}, {"XM", 3, 4}, {"Area", 0}, {"Perimeter", 0}};
    ExpectDrags(polygon(1), {{"a point", {}, {{"X1", 3, 4}}, point},
                              {"by mouse", {}, {{"X1", 3, 4}, {"MouseMove"}}, point}});
    // The perimeter runs out and back, so a segment of length 5 counts twice.
    const Settings segment = {{"X1", 0, 0}, {"X2-1", -3, -4}, {"Area", 0}, {"Perimeter", 10}};
    ExpectDrags(polygon(2), {{"a segment", {}, {{"X2", 3, 4}}, segment},
                              {"by mouse", {}, {{"X2", 3, 4}, {"MouseMove"}}, segment},
                              {"by its side", {}, {{"X1-2", 3, 4}}, segment}});
    // A perimeter or area of 0 stays 0 at whatever scale, so no factor leads to 2.
    ExpectDragFails(polygon(1), {{"X1", 1, 1}}, {{"Perimeter", 2}});
    ExpectDragFails(polygon(2), {{"X1", 1, 1}}, {{"Area", 2}});
  }
  ExpectDragFails(RegularPolygon(1), {}, {{"Width", 2}});
  ExpectDragFails(RegularPolygon(2), {{"X1-2", 1, 0}}, {{"Height", 2}});
  // A name without numbers expects that there is no value: a single point has no interior angle.
  Figure(RegularPolygon(1)).Expect({{"ThetaInt1"}});
}

}  // namespace
}  // namespace test
