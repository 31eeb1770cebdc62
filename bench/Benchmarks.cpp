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

void RegisterComputeWithFloor(const Subject& subject, const std::string& computed) {
  const std::string name = RegisterCompute(subject, computed);
  Register(name + "/floor", [=] {
    const Figure figure(subject.shape, subject.start);
    Floor floor;
    if (subject.IsUserPolygon() && computed == subject.vertex) {
      floor.read = Floor::Named(figure, computed);  // Handed out as it is, once it proves finite.
    } else {
      floor.read = Floor::Named(figure, figure.Handles());
      floor.made = Floor::Named(figure, computed);
    }
    return [figure, floor] { return floor.Run(*figure.Values(), nullptr); };
  });
  gRatios["compute"].push_back({name, name + "/floor"});
}

struct Counter final : nsImplements<zdIVariableObserver> {
  NS_IMETHOD OnVariableChanged(zdIVariable*) override {
    ++calls;
    return NS_OK;
  }
  std::uint64_t calls = 0;
};

/// From SetPoint to the observer.
void RegisterStep(const Subject& subject) {
  Register("step/" + subject.Name(), [=] {
    const Figure figure(subject.shape, subject.start);
    const auto vertex = do_QueryInterface<zdIPointVariable>(
        Fixed(NewPart(subject.shape, figure.State()), subject.vertex));
    const nsCOMPtr counter = new Counter;
    Require(vertex->AddObserver(counter));
    return [=, targets = Targets(figure, subject.vertex)] {
      const std::uint64_t before = counter->calls;
      NS_TRY(vertex->SetPoint(*targets[before % 2].first, *targets[before % 2].second));
      return counter->calls > before ? NS_OK : NS_ERROR_FAILURE;
    };
  });
}

void RegisterFigure(const Subject& subject) {
  PRBool hasArea = PR_FALSE;
  Require(subject.shape.NewModel()->HasParameter(u"Area", &hasArea));
  for (const char* driven : {subject.vertex.c_str(), "Scale", "Xpi"}) {
    RegisterSolveWithFloor(subject, driven);
  }
  for (const char* computed : {subject.vertex.c_str(), hasArea ? "Area" : "X1-2L", "BBoxTRX"}) {
    RegisterComputeWithFloor(subject, computed);
  }
  RegisterStep(subject);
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
    ratios.push_back({RegisterCompute(many, name), RegisterCompute(few, name), kPerVertex});
  }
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
  const std::tuple<const char*, double, int> results[] = {
      {"solve", times.Worst("solve"), 2},
      {"compute", times.Worst("compute"), 2},
      {"polygon-create", times.Worst("polygon-create"), 3},
      {"polygon-solve", times.Worst("polygon-solve"), 2},
      {"polygon-bytes", bytes, 256},
  };
  for (const auto& [name, measured, goal] : results) {
    std::printf("ratio %s %.2f %d\n", name, measured, goal);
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
