// Times the secondary-structure assignment of a 100,000-atom assembly's backbone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chemistry/secondarystructure.h"
#include "support/idealbackbone.h"

namespace {

const int NBRESIDUES = 12500;  // about eight atoms a residue: a 100,000-atom assembly
const double SPACING = 40;     // Å between copies of the unit, past any bond's reach

// A helix of 16 and a hairpin of 14, as one chain of 32 residues with a bend between them.
std::vector<idealbackbone::torsions> makeunit() {
  std::vector<idealbackbone::torsions> angles(16, {-57, -47});
  angles.push_back({-70, 150});
  angles.push_back({-70, 150});
  angles.insert(angles.end(), 6, {-120, 135});
  angles.push_back({60, 30});
  angles.push_back({90, 0});
  angles.insert(angles.end(), 6, {-120, 135});
  return angles;
}

// Copies of the unit on a grid, each its own chain.
std::vector<backboneresidue> makeassembly() {
  const std::vector<backboneresidue> unit = idealbackbone::buildchain(makeunit());
  std::vector<backboneresidue> assembly;
  const int side = 20;  // copies along x and y
  for (int copy = 0; static_cast<int>(assembly.size()) < NBRESIDUES; copy++) {
    const int column = copy % side, row = copy / side % side, layer = copy / (side * side);
    const double dx = SPACING * column, dy = SPACING * row, dz = SPACING * layer;
    for (backboneresidue r : unit) {
      r.chainid = std::to_string(copy);
      for (backbonepoint* p : {&r.n, &r.ca, &r.c, &r.o}) {
        p->x += dx;
        p->y += dy;
        p->z += dz;
      }
      assembly.push_back(r);
    }
  }
  assembly.resize(NBRESIDUES);
  return assembly;
}

void BM_assignsecondarystructure(benchmark::State& state) {
  const std::vector<backboneresidue> assembly = makeassembly();
  for (auto _ : state) benchmark::DoNotOptimize(assignsecondarystructure(assembly));
  state.SetItemsProcessed(state.iterations() * NBRESIDUES);
}
BENCHMARK(BM_assignsecondarystructure)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
