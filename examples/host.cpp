// A host in a page: it loads the library and a state system, drags one of each figure, and then
// watches a property and a timer.
#include <nsEventLoop.h>
#include <nsImplements.h>
#include <nsXPCOM.h>
#include <zandparts/zdIPartService.h>
#include <zandparts/zdITimermanager.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Demo {
  const char16_t* keyword;
  const char16_t* state;    // The handles that do not start at zero.
  const char16_t* dragged;  // A variable to fix and set...
  const char16_t* value;
  const char16_t* watched;  // ...and one to observe meanwhile.
  int vertexCount = 0;      // Polygons are made by this, and not by their keyword.
};

constexpr Demo kDemos[] = {
    {u"LINE", u"X2: (4, 0);", u"X2", u"(3, 4)", u"Length"},
    {u"CIRCLE", u"Xr: (1, 0);", u"Diameter", u"10", u"Xr"},
    {u"ARC", u"X3-1: (4, 0); ThetaInt3: 1;", u"X1-2L", u"6", u"Area"},
    {u"ESOTRIANGLE", u"X3-1: (4, 0); ThetaInt3: 1;", u"WH", u"(6, 4)", u"X3-1L"},
    {u"ELLIPSE", u"Xc-a: (4, 0); Xc-bL: 3;", u"Width", u"10", u"X1"},
    {u"RATRIANGLE", u"X1-2: (4, 0); X3-1L: 3;", u"X2-3L", u"10", u"Area"},
    {u"CROSS", u"X1-2: (4, 0); X3: (2, -1); X3-4L: 2;", u"X1-2", u"(0, 3)", u"X4"},
    {u"PLINES", u"X1-2: (4, 0); X4-1: (-1, -1); X3-4L: 2;", u"Height", u"3", u"X4"},
    {u"TRAPEZIUM", u"X1-2: (4, 0); X4-1: (0, -2); X3-4L: 2;", u"X3", u"(3, 4)", u"Area"},
    {u"RECTANGLE", u"X1-2: (4, 0); X4-1L: 2;", u"X3", u"(5, 3)", u"Area"},
    {u"RHOMBUS", u"X1-2: (5, 0); X4-1T: -2;", u"X3", u"(8, 0)", u"X2"},
    {u"PGRAM", u"X1-2: (4, 0); X4-1: (-1, -1);", u"Height", u"2", u"X3"},
    {u"KITE", u"X1-2: (1, -2); X1-3: (4, 0);", u"X2", u"(2, -3)", u"X4"},
    {u"regular polygon", u"X1-2: (2, 0);", u"Width", u"3", u"Perimeter", 4},
    {u"user polygon", u"X2: (4, 0); X3: (0, 3);", u"X3", u"(1, 5)", u"Area", 3},
};

void Check(nsresult result) {
  if (NS_SUCCEEDED(result)) return;
  std::fprintf(stderr, "failed with 0x%08X\n", result);
  std::exit(EXIT_FAILURE);
}

void Print(const nsString& line) { std::puts(NS_ConvertUTF16toUTF8(line).c_str()); }

/// Prints a variable's value when it is added to it, and after every change.
class Printer final : public nsImplements<zdIVariableObserver> {
 public:
  explicit Printer(nsString name) : mName(std::move(name)) {}

  NS_IMETHOD OnVariableChanged(zdIVariable* variable) override {
    nsString value;
    NS_TRY(variable->GetValueText(value));
    Print(u"  " + mName + u" is " + value);
    return NS_OK;
  }

 private:
  nsString mName;
};

nsresult Create(zdIPartService& parts, const Demo& demo, zdIPart** part) {
  const nsString keyword = demo.keyword;
  if (keyword == u"regular polygon") return parts.CreateRegularPolygonPart(demo.vertexCount, part);
  if (keyword == u"user polygon") return parts.CreateUserPolygonPart(demo.vertexCount, part);
  return parts.CreatePart(keyword, part);
}

void Drag(zdIPartService& parts, const Demo& demo) {
  Print(demo.keyword);
  nsCOMPtr<zdIPart> part;
  Check(Create(parts, demo, getter_AddRefs(part)));
  Check(part->SetStateText(demo.state));

  nsCOMPtr<zdIVariable> watched;
  Check(part->GetVariable(demo.watched, getter_AddRefs(watched)));
  Check(watched->AddObserver(nsCOMPtr(new Printer(demo.watched))));

  // A variable can be set only while it is fixed.
  nsCOMPtr<zdIVariable> dragged;
  PRBool fixed = PR_FALSE;
  Check(part->GetVariable(demo.dragged, getter_AddRefs(dragged)));
  Check(dragged->Fix(&fixed));
  Print(u"  drag " + nsString(demo.dragged) + u" to " + demo.value);
  Check(dragged->SetValueText(demo.value));
  Check(dragged->Unfix());

  nsString state;
  Check(part->GetStateText(state));
  Print(u"  " + state);
}

void ChangeProperty(zdIPartService& parts) {
  Print(u"A property table");
  nsCOMPtr<zdIPropertyTable> table;
  nsCOMPtr<zdIVariable> colour;
  Check(parts.CreatePropertyTable(u"colour: red; width: 2", getter_AddRefs(table)));
  Check(table->GetProperty(u"colour", getter_AddRefs(colour)));
  Check(colour->AddObserver(nsCOMPtr(new Printer(u"colour"))));
  Check(table->SetProperty(u"colour", u"blue"));
}

void WatchTimer(zdITimermanager& timers) {
  Print(u"A timer of 100 ms");
  nsCOMPtr<zdITimerVariable> elapsed;
  Check(timers.GetTimer(100, getter_AddRefs(elapsed)));
  Check(elapsed->AddObserver(nsCOMPtr(new Printer(u"elapsed"))));
  Check(NS_RunEventLoop(300));  // Timers tick only while the host runs the loop.
  Check(timers.ReleaseTimer(elapsed));
}

template <class Interface>
nsCOMPtr<Interface> Service(const char* contractID) {
  nsresult result = NS_OK;
  auto service = do_GetService<Interface>(contractID, &result);
  Check(result);
  return service;
}

void Run() {
  const auto parts = Service<zdIPartService>(ZD_PARTSERVICE_CONTRACTID);
  for (const Demo& demo : kDemos) Drag(*parts, demo);
  ChangeProperty(*parts);
  WatchTimer(*Service<zdITimermanager>(ZD_TIMERMANAGER_CONTRACTID));
}

}  // namespace

int main() {
  Check(NS_InitXPCOM());
  Check(NS_LoadModule(STATESYSTEM_MODULE));
  Check(NS_LoadModule(ZANDPARTS_MODULE));
  Run();
  Check(NS_ShutdownXPCOM());
}
