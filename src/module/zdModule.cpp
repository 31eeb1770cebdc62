// The library's one export, and the table of its components. The table is constant data: loading
// the library runs none of its code.
#include <zandparts/zdContractIDs.h>

#include "Arc.h"
#include "Circle.h"
#include "Cross.h"
#include "Ellipse.h"
#include "EsoTriangle.h"
#include "Kite.h"
#include "Line.h"
#include "ModelServices.h"
#include "PLines.h"
#include "PartService.h"
#include "Pgram.h"
#include "RATriangle.h"
#include "Rectangle.h"
#include "Rhombus.h"
#include "Timermanager.h"
#include "Trapezium.h"
#include "zdSingleton.h"

// The contract ID is made by joining string literals, so keyword must be a literal. "KITE" becomes
// the prefix followed by KITE, the same string that PartService::CreatePart builds from a host's
// keyword, so a change here changes what hosts must ask for.
#define FIGURE(Model, classID, keyword) \
  { #Model, classID, ZD_MODEL_CONTRACTID_PREFIX keyword, zdSingleton < Model> ::Construct }
// A service is found by its whole contract ID, and its constructor shares no instance, unlike that
// of a figure.
#define SERVICE(Service, classID, contractID) \
  { #Service, classID, contractID, NS_GenericConstructor < Service> }

namespace zandparts {
namespace {

// std::to_array counts the rows, so a new component needs one more row and no change to a size.
// Callers ask by class ID or contract ID, so both must be unique in the table.
constexpr auto kComponents = std::to_array<nsModuleComponentInfo>({
    FIGURE(ArcModel, "8E689052-3EB4-4F83-9039-45B80C2A05B5"_id, "ARC"),
    FIGURE(CrossModel, "7671D44F-1BD2-47BC-B6F3-2ACC86D63BE2"_id, "CROSS"),
    FIGURE(PLinesModel, "CA70898D-5AC4-43E7-80DF-6E4911E14541"_id, "PLINES"),
    FIGURE(LineModel, "9F1B20FD-2C6F-41AC-9AEB-0A8FA8A993CF"_id, "LINE"),
    FIGURE(CircleModel, "A308DFD7-1C07-489F-A8F9-153CF716BAB6"_id, "CIRCLE"),
    FIGURE(RATriangleModel, "858E1A9E-1A3C-478F-82F3-1F42BA774AB2"_id, "RATRIANGLE"),
    FIGURE(EsoTriangleModel, "11497AF8-7398-4F50-9C00-1A11A1B6BE4E"_id, "ESOTRIANGLE"),
    FIGURE(KiteModel, "19B8EF8F-D4B7-43F6-A345-7AB6E2995C0B"_id, "KITE"),
    FIGURE(RectangleModel, "20E2FC8F-6358-4505-8A92-BE95C1DC6CA1"_id, "RECTANGLE"),
    FIGURE(RhombusModel, "3DAB7F2E-7A22-46D7-A1D8-FEE028EEC60E"_id, "RHOMBUS"),
    FIGURE(PgramModel, "DD9D5101-D1C9-4E90-8F6F-83C079DC60A6"_id, "PGRAM"),
    FIGURE(EllipseModel, "25C5A1C0-DB54-4F3A-A311-EF801DE15A72"_id, "ELLIPSE"),
    FIGURE(TrapeziumModel, "FB35FEF4-E164-4A41-A925-7B05EFC08428"_id, "TRAPEZIUM"),
    SERVICE(RPModelService, "2E196EAC-A86F-4FEA-A5A2-2E9FFD24A90C"_id,
            ZD_RPMODELSERVICE_CONTRACTID),
    SERVICE(UPModelService, "C482FEE6-3447-4AF1-9035-B9437AC4FB0F"_id,
            ZD_UPMODELSERVICE_CONTRACTID),
    SERVICE(PartService, "DE5EED26-8B90-4BBE-B4A5-C25CE1404A19"_id, ZD_PARTSERVICE_CONTRACTID),
    SERVICE(Timermanager, "868DD772-9AD8-4052-B275-C3415A907DF9"_id, ZD_TIMERMANAGER_CONTRACTID),
});

// The quotes are part of the name by which hosts know the module.
constexpr nsModuleInfo kModule = {NS_MODULEINFO_VERSION, "\"ZandPartsModule\"", kComponents.data(),
                                  kComponents.size()};

}  // namespace
}  // namespace zandparts

nsresult NSGetModule(nsIComponentManager*, nsIFile*, nsIModule** result) {
  // The module is given kModule by address, which stays good while the library is loaded because
  // the table has static storage. The manager and the file play no part.
  return NS_NewGenericModule2(&zandparts::kModule, result);
}
