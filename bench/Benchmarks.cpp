// Times every figure through the loaded module, and ends with the ratios that the goals are set in.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>

#include "Floor.h"
#include "Specimens.h"

namespace bench {
namespace {

using namespace test;

constexpr int kFewVertices = 16;
constexpr int kManyVertices = 256;

struct Subject {
  Shape shape;
  Settings start;
  std::string vertex;  // The one to drag.

  std::string Name() const { return shape.Name(); }
  bool IsUserPolygon() const { return shape.keyword == "user polygon"; }
};

/// A polygon of either kind that is regular to begin with.
Subject Polygon(const Shape& shape) {
  Subject subject = {shape, {{"X1-2", 2, 1}}, "X2"};
  if (!subject.IsUserPolygon()) return subject;
  subject.start.clear();
  for (int i = 1; i <= shape.vertexCount; ++i) {
    const double angle = 2 * kPi * i / shape.vertexCount;
    subject.start.push_back({'X' + std::to_string(i), 9 * std::cos(angle), 9 * std::sin(angle)});
  }
  return subject;
}

/// The ratios of each goal, as pairs of benchmarks.
struct Ratio {
  std::string measured;
  std::string against;
  double scale = 1;  // For a ratio of times per vertex or per variable.
};
std::map<std::string, std::vector<Ratio>> gRatios;

/// Registers a benchmark. `prepare()` sets it up, and returns what to time.
template <class Prepare>
void Register(const std::string& name, Prepare prepare) {
  benchmark::RegisterBenchmark(name.c_str(), [prepare](benchmark::State& state) {
    auto operation = prepare();
    for (auto _ : state) Require(operation());
  });
}

/// `names` without those that start with any of `unwanted`.
std::string Without(const std::string& names, std::initializer_list<const char*> unwanted) {
  std::string kept;
  for (const std::string& name : Split(names)) {
    const auto matches = [&](const char* start) { return name.starts_with(start); };
    if (std::ranges::none_of(unwanted, matches)) kept += name + ' ';
  }
  return kept;
}

Floor FloorOfSolve(const Figure& figure, const std::string& driven) {
  const std::string handles = figure.Handles();
  Floor floor = {.drivers = Floor::Named(figure, figure.Driving(driven))};
  if (driven == "Xpi") {
    floor.read = floor.stored = Floor::Named(figure, "Xpi PivotLine");
    floor.present = Floor::Named(figure, Without(handles, {"Xpi", "PivotLine"}));
  } else {
    floor.read = Floor::Named(figure, handles);
    floor.stored = Floor::Named(
        figure, driven == "Scale" ? Without(handles, {"Windedness", "ThetaInt"}) : handles);
  }
  return floor;
}

/// Two values a little way from the present one, so that every solve has work to do.
std::array<Setting, 2> Targets(const Figure& figure, const std::string& name) {
  const auto [_, first, second] = figure.Read(name);
  return {Setting{name, *first + 0.25, second.value_or(0) + 0.125},
          Setting{name, *first + 0.125, second.value_or(0) - 0.25}};
}

std::string RegisterSolve(const Subject& subject, const std::string& driven) {
  std::string name = "solve/" + subject.Name() + '/' + driven;
  Register(name, [=] {
    const Figure figure(subject.shape, subject.start);
    const auto targets = Targets(figure, driven);
    const std::array drags = {figure.Prepare({targets[0]}), figure.Prepare({targets[1]})};
    return [figure, drags, turn = 0]() mutable {
      return drags[0].solver->Solve(figure.Values(), drags[turn ^= 1].driven);
    };
  });
  return name;
}

void RegisterSolveWithFloor(const Subject& subject, const std::string& driven) {
  const std::string name = RegisterSolve(subject, driven);
  Register(name + "/floor", [=] {
    const Figure figure(subject.shape, subject.start);
    return [figure, floor = FloorOfSolve(figure, driven), drag = figure.Prepare({{driven}})] {
      return floor.Run(*figure.Values(), drag.driven);
    };
  });
  gRatios["solve"].push_back({name, name + "/floor"});
}

std::string RegisterCompute(const Subject& subject, const std::string& computed) {
  std::string name = "compute/" + subject.Name() + '/' + computed;
  Register(name, [=] {
    const Figure figure(subject.shape, subject.start);
    return [figure, variable = figure.Variable(computed)] {
      nsCOMPtr<zdIValue> value;
      return variable->Compute(figure.Values(), getter_AddRefs(value));
    };
  });
  return name;
}

/// The handles that the geometry of the figure makes the variable from. A vertex is the second
/// of the figure, and a size its "Area" or else its "X1-2L".
std::string NeededHandles(const Subject& subject, const std::string& computed) {
  const int n = subject.shape.vertexCount;
  if (subject.IsUserPolygon()) {
    if (computed == subject.vertex) return computed;
    std::string vertices;
    for (int i = 1; i <= n; ++i) vertices += 'X' + std::to_string(i) + ' ';
    return vertices;
  }
  if (n != 0) {
    if (computed == "ThetaInt9") return "";
    if (computed == "Area" || computed == "Perimeter") return "X1-2";
    return computed == subject.vertex ? "X1 X1-2" : "X1 X1-2 Windedness";
  }
  struct Needs {
    const char* vertex;
    const char* size;
    const char* bounds;
  };
  static const std::map<std::string, Needs> kNeeds = {
      {"LINE", {"X2", "X1 X2", "X1 X2"}},
      {"CIRCLE", {"Xr", "Xc Xr", "Xc Xr"}},
      {"ARC", {"X3 X3-1 ThetaInt3 Windedness", "X3-1 ThetaInt3", "X3 X3-1 ThetaInt3 Windedness"}},
      {"ESOTRIANGLE",
       {"X3 X3-1 ThetaInt3 Windedness", "X3-1 ThetaInt3", "X3 X3-1 ThetaInt3 Windedness"}},
      {"ELLIPSE", {"Xc Xc-a", "Xc-a Xc-bL", "Xc Xc-a Xc-bL"}},
      {"RATRIANGLE", {"X1 X1-2", "X1-2 X3-1L", "X1 X1-2 X3-1L Windedness"}},
      {"CROSS", {"X1 X1-2", "X1-2", "X1 X1-2 X3 X3-4L Windedness"}},
      {"PLINES", {"X1 X1-2", "X1-2 X4-1 X3-4L", "X1 X1-2 X4-1 X3-4L Windedness"}},
      {"TRAPEZIUM", {"X1 X1-2", "X1-2 X4-1 X3-4L", "X1 X1-2 X4-1 X3-4L Windedness"}},
      {"RECTANGLE", {"X1 X1-2", "X1-2 X4-1L", "X1 X1-2 X4-1L Windedness"}},
      {"RHOMBUS", {"X1 X1-2", "X1-2 X4-1T", "X1 X1-2 X4-1T"}},
      {"PGRAM", {"X1 X1-2", "X1-2 X4-1", "X1 X1-2 X4-1"}},
      {"KITE", {"X1 X1-2", "X1-2 X1-3", "X1 X1-2 X1-3"}},
  };
  if (computed == "X2-3L") return "X1 X1-2 X3";  // The cross's.
  const Needs& needs = kNeeds.at(subject.shape.keyword);
  if (computed == subject.vertex) return needs.vertex;
  return computed == "BBoxTRX" ? needs.bounds : needs.size;
}

/// Reads every handle, or only those that the variable needs, and makes its value.
Floor FloorOfCompute(const Figure& figure, const Subject& subject, const std::string& computed,
                     bool strict) {
  Floor floor;
  if (subject.IsUserPolygon() && computed == subject.vertex) {
    floor.read = Floor::Named(figure, computed);  // Handed out as it is, once it proves finite.
  } else {
    floor.read = Floor::Named(figure, strict ? NeededHandles(subject, computed) : figure.Handles());
    floor.made = Floor::Named(figure, computed);
  }
  return floor;
}

void RegisterComputeFloor(const Subject& subject, const std::string& computed,
                          const std::string& name, bool strict) {
  const std::string floorName = name + (strict ? "/strict" : "/floor");
  Register(floorName, [=] {
    const Figure figure(subject.shape, subject.start);
    return [figure, floor = FloorOfCompute(figure, subject, computed, strict)] {
      return floor.Run(*figure.Values(), nullptr);
    };
  });
  gRatios[strict ? "compute-strict" : "compute"].push_back({name, floorName});
}

void RegisterComputeWithFloors(const Subject& subject, const std::string& computed) {
  const std::string name = RegisterCompute(subject, computed);
  RegisterComputeFloor(subject, computed, name, false);
  RegisterComputeFloor(subject, computed, name, true);
}

/// An observer that reads the length it watches whenever it changes.
struct Reader final : nsImplements<zdIVariableObserver> {
  explicit Reader(zdILengthVariable* watched) : length(watched) {}

  NS_IMETHOD OnVariableChanged(zdIVariable*) override {
    ++calls;
    double value = 0;
    return length->GetLength(&value);
  }

  zdILengthVariable* length;  // Not owned: the variable owns its observers.
  std::uint64_t calls = 0;
};

/// What any host and library do for a step: the driven map is filled, the handles and the driven
/// values are read once, the new handles are made and stored, and the observed value is made from
/// the handles that it needs, and read.
Floors FloorOfStep(const Figure& figure, const Subject& subject, const std::string& observed) {
  const Floor fill = {.filled = Floor::Named(figure, figure.Driving(subject.vertex))};
  const Floor seen = {.read = Floor::Named(figure, NeededHandles(subject, observed)),
                      .seen = Floor::Named(figure, observed)};
  return {{fill, FloorOfSolve(figure, subject.vertex), seen}};
}

/// From SetPoint on a vertex to an observer that reads a size.
void RegisterStep(const Subject& subject, const std::string& observed) {
  const std::string name = "step/" + subject.Name();
  Register(name, [=] {
    const Figure figure(subject.shape, subject.start);
    const nsCOMPtr part = NewPart(subject.shape, figure.State());
    const auto vertex = do_QueryInterface<zdIPointVariable>(Fixed(part, subject.vertex));
    const auto size = do_QueryInterface<zdILengthVariable>(VariableOf(part, observed));
    const nsCOMPtr reader = new Reader(size);
    Require(size->AddObserver(reader));
    // The size is held as well, for its handle owns the observer.
    return [vertex, size, reader, targets = Targets(figure, subject.vertex)] {
      const std::uint64_t before = reader->calls;
      NS_TRY(vertex->SetPoint(*targets[before % 2].first, *targets[before % 2].second));
      return reader->calls > before ? NS_OK : NS_ERROR_FAILURE;
    };
  });
  Register(name + "/strict", [=] {
    const Figure figure(subject.shape, subject.start);
    return [figure, floors = FloorOfStep(figure, subject, observed),
            drag = figure.Prepare({{subject.vertex}})] {
      return floors.Run(*figure.Values(), drag.driven);
    };
  });
  gRatios["step-strict"].push_back({name, name + "/strict"});
}

bool Has(const Subject& subject, const char16_t* name) {
  PRBool has = PR_FALSE;
  Require(subject.shape.NewModel()->HasParameter(name, &has));
  return has;
}

/// "Area", or else the length of the first side.
std::string SizeOf(const Subject& subject) { return Has(subject, u"Area") ? "Area" : "X1-2L"; }

/// A size that changes when the vertex is dragged. A cross keeps the length of its arms.
std::string ObservedOf(const Subject& subject) {
  return Has(subject, u"Area") || !Has(subject, u"X2-3L") ? SizeOf(subject) : "X2-3L";
}

void RegisterFigure(const Subject& subject) {
  const std::string size = SizeOf(subject);
  for (const char* driven : {subject.vertex.c_str(), "Scale", "Xpi"}) {
    RegisterSolveWithFloor(subject, driven);
  }
  for (const std::string& computed : {subject.vertex, size, std::string("BBoxTRX")}) {
    RegisterComputeWithFloors(subject, computed);
  }
  RegisterStep(subject, ObservedOf(subject));
}

/// 7 for each vertex, 5 for each vector, and the rest, of which a user polygon lacks the sizes.
double VariableCount(const Subject& polygon) {
  const int n = polygon.shape.vertexCount;
  const int vectors = n * (n + 1) / 2 + 1;
  return 7 * n + 5 * vectors + (polygon.IsUserPolygon() ? 25 : 28);
}

std::string RegisterCreate(const Subject& polygon) {
  std::string name = "create/" + polygon.Name();
  Register(name, [=] {
    return [=] { return Fixed(NewPart(polygon.shape), polygon.vertex) ? NS_OK : NS_ERROR_FAILURE; };
  });
  return name;
}

void RegisterGrowth(const Subject& few, const Subject& many) {
  gRatios["polygon-create"].push_back(
      {RegisterCreate(many), RegisterCreate(few), VariableCount(few) / VariableCount(many)});
  constexpr double kPerVertex = double{kFewVertices} / kManyVertices;
  std::vector<Ratio>& ratios = gRatios["polygon-solve"];
  for (const char* driven : {"X2", "Scale", "Xpi"}) {
    ratios.push_back({RegisterSolve(many, driven), RegisterSolve(few, driven), kPerVertex});
  }
  for (const char* name : {"XM", "Area", "Perimeter", "ThetaInt9", "BBoxTRX"}) {
    const std::string manyName = RegisterCompute(many, name);
    const std::string fewName = RegisterCompute(few, name);
    ratios.push_back({manyName, fewName, kPerVertex});
    RegisterComputeFloor(many, name, manyName, true);
    RegisterComputeFloor(few, name, fewName, true);
  }
  RegisterStep(few, "Area");
  RegisterStep(many, "Area");
}

double BytesPerVariable(const Subject& polygon) {
  const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  const double before = inUse();
  const auto dragged = Fixed(NewPart(polygon.shape), polygon.vertex);
  return (inUse() - before) / VariableCount(polygon);
}

/// Keeps the best time of each benchmark: whatever else the machine does can only add to it.
class BestTimes final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      double& best = mTimes.try_emplace(run.run_name.function_name, HUGE_VAL).first->second;
      best = std::min(best, run.GetAdjustedCPUTime());
    }
  }

  void PrintTimes() const {
    for (const auto& [name, time] : mTimes) std::printf("%-48s %12.1f ns\n", name.c_str(), time);
  }

  /// The worst of a goal's ratios, which it names. Those that were filtered out do not count.
  double Worst(const std::string& goal) const {
    std::pair<double, std::string> worst;
    for (const auto& [measured, against, scale] : gRatios[goal]) {
      if (!mTimes.contains(measured) || !mTimes.contains(against)) continue;
      worst = std::max(worst, {scale * mTimes.at(measured) / mTimes.at(against), measured});
    }
    std::printf("worst for %s: %s\n", goal.c_str(), worst.second.c_str());
    return worst.first;
  }

 private:
  std::map<std::string, double> mTimes;
};

void Run() {
  for (const Specimen& specimen : Specimens()) {
    if (specimen.shape.vertexCount != 0) continue;
    RegisterFigure({specimen.shape, specimen.starts.front(), Split(specimen.vertices)[1]});
  }
  double bytes = 0;
  for (const auto shape : {RegularPolygon, UserPolygon}) {
    RegisterFigure(Polygon(shape(6)));
    RegisterGrowth(Polygon(shape(kFewVertices)), Polygon(shape(kManyVertices)));
    bytes = std::max(bytes, BytesPerVariable(Polygon(shape(kManyVertices))));
  }

  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  times.PrintTimes();
  const std::tuple<const char*, double, double> results[] = {
      {"solve", times.Worst("solve"), 2},
      {"compute", times.Worst("compute"), 2},
      {"compute-strict", times.Worst("compute-strict"), 2},
      {"step-strict", times.Worst("step-strict"), 1.5},
      {"polygon-create", times.Worst("polygon-create"), 3},
      {"polygon-solve", times.Worst("polygon-solve"), 2},
      {"polygon-bytes", bytes, 256},
  };
  for (const auto& [name, measured, goal] : results) {
    std::printf("ratio %s %.2f %g\n", name, measured, goal);
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::Restart();
  bench::Run();
  NS_ShutdownXPCOM();
}
