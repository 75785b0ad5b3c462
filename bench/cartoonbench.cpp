// Cartoon benchmark: building the cartoon of protein-like files (spline, sections, what stays
// atoms) and drawing its frames, beside the clear-and-copy floor of the same run.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/turnsteps.h"
#include "chemistry/chemicalmolecule.h"
#include "front/cartoonbuild.h"
#include "front/scenerecord.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "lit/litribbon.h"
#include "lit/litscene.h"
#include "molecule/molecule3D.h"
#include "proteinchain.h"
#include "render/drawcartoon.h"

namespace {

const int COLORDEPTH = 16;
const float TRACESTEP = 3.8f;   // Cα to Cα, ångström
const float SIDEREACH = 1.5f;   // the other atoms of a residue about its Cα
const int ATOMSPERRESIDUE = 8;  // N, CA, C, O, CB and three more, as an average residue has
const int RESIDUESPERCHAIN = 250;
const char* const Names[ATOMSPERRESIDUE] = {"N", "CA", "C", "O", "CB", "CG", "CD", "CE"};
const int Elements[ATOMSPERRESIDUE] = {7, 6, 6, 8, 6, 6, 6, 6};
// The secondary structure along every chain, repeated: helices, loops and strands.
const char PATTERN[] = "LLLHHHHHHHHHHHHLLLLEEEEEEELLLLEEEEEEELLL";

const char* const DefaultFlags[] = {
    "--benchmark_repetitions=7",
    "--benchmark_min_time=0.05",
    "--benchmark_report_aggregates_only=true",
};

// A compact random walk of Cα at a protein's density, each residue's other atoms about it, in
// chains of RESIDUESPERCHAIN; read as molspin-open converts a file.
scenerecord makeprotein(int nbatoms) {
  proteinchain::chainrandom r(7);
  const int nbresidues = nbatoms / ATOMSPERRESIDUE;
  const float ballradius =
      std::cbrt(3.0f * nbatoms / (4.0f * 3.14159265f * proteinchain::ATOMSPERCUBICANGSTROM));
  chemicalmolecule molecule;
  proteinchain::position last = {0, 0, 0};
  for (int k = 0; k < nbresidues; k++) {
    proteinchain::position next = last;
    for (int t = 0; t < proteinchain::NBTRIES && k > 0; t++) {
      float dx, dy, dz;
      r.direction(dx, dy, dz);
      next = {last.x + TRACESTEP * dx, last.y + TRACESTEP * dy, last.z + TRACESTEP * dz};
      if (next.x * next.x + next.y * next.y + next.z * next.z <= ballradius * ballradius) break;
    }
    last = next;
    for (int a = 0; a < ATOMSPERRESIDUE; a++) {
      chemicalatom atom;
      float dx = 0, dy = 0, dz = 0;
      if (a != 1) r.direction(dx, dy, dz);
      atom.atomicnumber = Elements[a];
      atom.x = next.x + SIDEREACH * dx;
      atom.y = next.y + SIDEREACH * dy;
      atom.z = next.z + SIDEREACH * dz;
      atom.name = Names[a];
      atom.residuename = "ALA";
      atom.residuenumber = k % RESIDUESPERCHAIN + 1;
      atom.chainid = std::string(1, static_cast<char>('A' + (k / RESIDUESPERCHAIN) % 26));
      atom.structure = PATTERN[k % (sizeof PATTERN - 1)];
      atom.serial = static_cast<int>(molecule.atoms.size()) + 1;
      molecule.atoms.push_back(atom);
    }
  }
  return convertmolecule(molecule, "protein");
}

class sceneonshow {
 public:
  scenerecord record;
  cartoonmodel model;
  molecule3D molecule{-1};
  explicit sceneonshow(int nbatoms) : record(makeprotein(nbatoms)) {
    model = buildcartoon(record);
    resetcamera();
    buildscene(record, molecule);
    molecule.rotateall(0.3f, 0.5f, 0.0f);  // a turned view, not the file's axes
  }
};

std::unique_ptr<sceneonshow>& scene(int nbatoms) {
  static std::unique_ptr<sceneonshow> small, large;
  static std::unique_ptr<sceneonshow> medium;
  std::unique_ptr<sceneonshow>& s = nbatoms > 60000 ? large : nbatoms > 10000 ? medium : small;
  if (!s) s = std::make_unique<sceneonshow>(nbatoms);
  return s;
}

BITMAP* Buffer = nullptr;
BITMAP* Target = nullptr;

void BM_CartoonBuild(benchmark::State& state) {
  const scenerecord record = makeprotein(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(buildcartoon(record));
  state.counters["residues"] = static_cast<double>(record.atoms.size()) / ATOMSPERRESIDUE;
}

// One frame as the program draws it: clear, coordinate stages, cartoon, copy.
void BM_CartoonFrame(benchmark::State& state) {
  sceneonshow& s = *scene(static_cast<int>(state.range(0)));
  ZFIXFACTOR = s.record.zfixfactor;
  for (auto _ : state) {
    drawcartoonframe(s.model, s.molecule, Buffer);
    blit(Buffer, Target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  }
  state.counters["level"] = lastcartoonlevel();
  state.counters["faces"] = static_cast<double>(s.model.levels[lastcartoonlevel()].faces.size());
}

// One picture of a drag: the turn of one pointer reading (a step or two about each axis, as a
// drag of a few pixels a reading gives), then the frame.
void BM_DragPicture(benchmark::State& state) {
  sceneonshow& s = *scene(static_cast<int>(state.range(0)));
  ZFIXFACTOR = s.record.zfixfactor;
  int reading = 0;
  for (auto _ : state) {
    turnsteps(s.molecule, 1, 1 + reading++ % 2);
    drawcartoonframe(s.model, s.molecule, Buffer);
    blit(Buffer, Target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  }
}

// The same frames lit, as molspin-open draws every scheme but molspin's: the ribbon's triangles,
// the other atoms' balls and bonds in one depth buffer, the depth cue, the dither, then the copy.
void BM_LitCartoonFrame(benchmark::State& state) {
  sceneonshow& s = *scene(static_cast<int>(state.range(0)));
  ZFIXFACTOR = s.record.zfixfactor;
  littarget window;
  for (auto _ : state) {
    drawlitframe(s.molecule, &s.model, litsettings(), window, Buffer);
    blit(Buffer, Target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  }
  state.counters["level"] = choosecartoonlevel(s.model, s.molecule, LITRIBBONDETAIL);
}

void BM_LitDragPicture(benchmark::State& state) {
  sceneonshow& s = *scene(static_cast<int>(state.range(0)));
  ZFIXFACTOR = s.record.zfixfactor;
  littarget window;
  int reading = 0;
  for (auto _ : state) {
    turnsteps(s.molecule, 1, 1 + reading++ % 2);
    drawlitframe(s.molecule, &s.model, litsettings(), window, Buffer);
    blit(Buffer, Target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  }
}

// What any full redraw costs: clearing the frame and copying it.
void BM_Floor(benchmark::State& state) {
  for (auto _ : state) {
    clear_bitmap(Buffer);
    blit(Buffer, Target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  }
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CartoonFrame)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragPicture)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitCartoonFrame)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitDragPicture)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CartoonBuild)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  setlonglens();  // molspin-open's, before any scene is fitted
  set_color_depth(COLORDEPTH);
  Buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  Target = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  std::vector<char*> arguments(argv, argv + argc);
  for (const char* flag : DefaultFlags)
    arguments.insert(arguments.begin() + 1, const_cast<char*>(flag));
  int nbarguments = static_cast<int>(arguments.size());
  benchmark::Initialize(&nbarguments, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  scene(5000).reset();
  scene(50000).reset();
  scene(100000).reset();
  destroy_bitmap(Buffer);
  destroy_bitmap(Target);
  return 0;
}
