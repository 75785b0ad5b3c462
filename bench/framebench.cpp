// Frame benchmark: per scene, the coordinate stages, the drawing and the whole frame, against the
// floor (clear plus copy) that any full redraw costs, with the budgets checked in one table.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/camera.h"
#include "geometry/trigo.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"
#include "molecule/sharedscene.h"
#include "platform/screencopy.h"
#include "platform/startpicture.h"
#include "proteinchain.h"
#include "render/displayall.h"
#include "render/drawframe.h"

namespace {

const int COLORDEPTH = 16;  // the viewer's first choice
const int KEYTAB = 9;

// Budgets, in microseconds of one frame and as a part of it.
const double FRAMEBUDGET = 600;  // under 5% of a 70 Hz retrace
const double CLOSEUPBUDGET = 2000;
const double OWNSHAREBUDGET = 0.15;

// Defaults that the command line can override: enough repetitions for a steady median.
const char* const DefaultFlags[] = {
    "--benchmark_repetitions=7",
    "--benchmark_min_time=0.05",
    "--benchmark_report_aggregates_only=true",
};

// Close-ups: the camera brought nearer by presses of '-' until atoms fill the screen.
struct closeuprow {
  int entry;
  int nbnearer;
};

// clang-format off
const closeuprow CloseUps[] = {
    // entry  presses of -
    {3,       14},  // benzene: the ring's carbons at the screen's edges, each a third of it high
    {8,       35},  // benzocaine: atoms over nine tenths of the screen, six behind the eye
};
// clang-format on

// Protein-like molecules of shared meshes, as a file would give them, each fitted to the window.
struct proteinrow {
  int nbatoms;
  double budget;  // microseconds of one frame
};

// clang-format off
const proteinrow Proteins[] = {
    // atoms   budget
    {400,      4000},   // a peptide
    {5000,     15000},  // a protein
    {20000,    40000},  // a large one
};
// clang-format on

// A scene as the user reaches it: a catalogue entry as first shown, or a protein-like molecule
// (nbatoms > 0), then keys typed.
struct benchcase {
  std::string name;
  int entry;
  std::string keys;
  bool closeup;
  int nbatoms = 0;
  double budget = 0;  // a protein's; the catalogue's follow from closeup
};

// Each protein is generated once for all its measures.
const proteinchain::scene& proteinof(int nbatoms) {
  static std::map<int, proteinchain::scene> made;
  auto found = made.find(nbatoms);
  if (found == made.end()) found = made.emplace(nbatoms, proteinchain::makeprotein(nbatoms)).first;
  return found->second;
}

enum measure { GENERATE, DISPLAY, FRAME, FLOOR, OWN, NBMEASURES };

const char* const MeasureNames[NBMEASURES] = {"generateall", "displayall", "frame", "floor", "own"};

// The bitmaps every case draws into: the back buffer, the screen's stand-in, and a frame whose
// line, triangle, polygon and rectfill calls return at once, so that what a frame drawn into it
// costs is this program's own work. (A 1 x 1 bitmap would not do: the library's polygon walks every
// scanline from its top vertex on, however far above the bitmap that vertex lies.)
BITMAP* buffer = nullptr;
BITMAP* target = nullptr;
BITMAP* nodraw = nullptr;

GFX_VTABLE nodrawvtable;

void noline(BITMAP*, int, int, int, int, int) {}
void notriangle(BITMAP*, int, int, int, int, int, int, int) {}
void nopolygon(BITMAP*, int, const int*, int) {}
void norectfill(BITMAP*, int, int, int, int, int) {}

BITMAP* createnodrawbitmap() {
  BITMAP* bmp = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  nodrawvtable = *bmp->vtable;
  nodrawvtable.line = noline;
  nodrawvtable.triangle = notriangle;
  nodrawvtable.polygon = nopolygon;
  nodrawvtable.rectfill = norectfill;  // a large scene's smallest atoms
  bmp->vtable = &nodrawvtable;
  return bmp;
}

std::vector<benchcase> makecases() {
  std::vector<benchcase> cases;
  for (int n = 0; n < NBCATALOGUE; n++) {
    cases.push_back({cataloguename(n), n, "", false});
    cases.push_back({std::string(cataloguename(n)) + ", cubes", n, std::string(1, KEYTAB), false});
  }
  for (const closeuprow& row : CloseUps)
    cases.push_back(
        {std::string(cataloguename(row.entry)) + ", " + std::to_string(row.nbnearer) + " x -",
         row.entry, std::string(row.nbnearer, '-'), true});
  for (const proteinrow& row : Proteins) {
    const std::string name = "protein, " + std::to_string(row.nbatoms) + " atoms";
    cases.push_back({name, -1, "", false, row.nbatoms, row.budget});
    cases.push_back({name + ", cubes", -1, std::string(1, KEYTAB), false, row.nbatoms, row.budget});
  }
  return cases;
}

// The molecule and camera of a case, set up as the space bar and the keys would.
class scene {
 public:
  molecule3D molecule;
  loopstate state;

  explicit scene(const benchcase& c) : molecule((resetcamera(), c.entry)), state(molecule) {
    state.currentmolecule = c.entry;
    if (c.nbatoms > 0) {
      const proteinchain::scene& protein = proteinof(c.nbatoms);
      buildsharedscene(molecule, protein.atoms, protein.bonds);
      ZFIXFACTOR = protein.zfixfactor;
    }
    for (char key : c.keys) executecommand(state, static_cast<unsigned char>(key));
  }
};

void copytotarget() { blit(buffer, target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT); }

void run(benchmark::State& st, const benchcase& c, measure m) {
  scene s(c);
  switch (m) {
    case GENERATE:
      for (auto _ : st) {
        s.molecule.generateall();
        benchmark::ClobberMemory();
      }
      break;
    case DISPLAY:
      // Drawing again draws the same: a bond end moved onto the near plane stays there.
      s.molecule.generateall();
      for (auto _ : st) displayall(s.molecule, buffer);
      break;
    case FRAME:
      for (auto _ : st) {
        drawframe(s.molecule, buffer);
        copytotarget();
      }
      break;
    case FLOOR:
      for (auto _ : st) {
        clear_bitmap(buffer);
        copytotarget();
      }
      break;
    case OWN:
      for (auto _ : st) {
        s.molecule.generateall();
        displayall(s.molecule, nodraw);
      }
      break;
    case NBMEASURES: break;
  }
}

std::string benchname(const benchcase& c, measure m) { return c.name + "/" + MeasureNames[m]; }

// Shows one line per benchmark, its median, and keeps the medians for the table.
class tablereporter : public benchmark::ConsoleReporter {
 public:
  tablereporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  std::map<std::string, double> medians;  // microseconds, by benchmark name
  int nbcpus = 0;
  int repetitions = 1;

  bool ReportContext(const Context& context) override {
    nbcpus = context.cpu_info.num_cpus;
    return ConsoleReporter::ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& reports) override {
    std::vector<Run> shown;
    for (const Run& run : reports) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!(single || median) || run.error_occurred) continue;
      medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      repetitions = static_cast<int>(run.repetitions);
      shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
};

bool ranallmeasures(const benchcase& c, const std::map<std::string, double>& medians) {
  for (int m = 0; m < NBMEASURES; m++)
    if (medians.count(benchname(c, static_cast<measure>(m))) == 0) return false;
  return true;
}

// One row per case; false when the case misses a budget.
bool printrow(const benchcase& c, const std::map<std::string, double>& medians) {
  double t[NBMEASURES];
  for (int m = 0; m < NBMEASURES; m++) t[m] = medians.at(benchname(c, static_cast<measure>(m)));
  const double budget = c.nbatoms > 0 ? c.budget : c.closeup ? CLOSEUPBUDGET : FRAMEBUDGET;
  const double share = t[OWN] / t[FRAME];
  std::string verdict;
  if (t[FRAME] > budget)
    verdict += "frame over " + std::to_string(static_cast<int>(budget)) + " us";
  // Sorting and choosing what to draw are the point of a large scene: no share budget there.
  if (share > OWNSHAREBUDGET && c.nbatoms == 0)
    verdict += std::string(verdict.empty() ? "" : ", ") + "own share over 15%";
  printf("| %-30s | %8.1f | %8.1f | %8.1f | %8.1f | %6.2f | %8.1f | %5.1f%% | %s |\n",
         c.name.c_str(), t[GENERATE], t[DISPLAY], t[FRAME], t[FLOOR], t[FRAME] / t[FLOOR], t[OWN],
         100 * share, verdict.empty() ? "met" : verdict.c_str());
  return verdict.empty();
}

void printtable(const std::vector<benchcase>& cases, const tablereporter& reporter) {
  std::vector<const benchcase*> complete;
  for (const benchcase& c : cases)
    if (ranallmeasures(c, reporter.medians)) complete.push_back(&c);
  if (complete.empty()) {
    printf("\nNo table: it needs all five measures of a case.\n");
    return;
  }
  printf("\nFrame benchmark: %d x %d at %d bits, medians of %d runs in microseconds, %d cores\n\n",
         FRAMEWIDTH, FRAMEHEIGHT, COLORDEPTH, reporter.repetitions, reporter.nbcpus);
  printf("| %-30s | %8s | %8s | %8s | %8s | %6s | %8s | %6s | %s |\n", "scene", "generate",
         "display", "frame", "floor", "/floor", "own", "share", "budget");
  printf("|%s|---------:|---------:|---------:|---------:|-------:|---------:|-------:|---|\n",
         std::string(32, '-').c_str());
  int nbmissed = 0;
  for (const benchcase* c : complete)
    if (!printrow(*c, reporter.medians)) nbmissed++;
  const int nbrows = static_cast<int>(complete.size());
  printf(
      "\n%d of %d cases within budget (frame %.0f us, close-up %.0f us, own share %.0f%%; proteins",
      nbrows - nbmissed, nbrows, FRAMEBUDGET, CLOSEUPBUDGET, 100 * OWNSHAREBUDGET);
  for (const proteinrow& row : Proteins) printf(" %d atoms %.0f us", row.nbatoms, row.budget);
  printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  set_color_depth(COLORDEPTH);
  buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  target = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  nodraw = createnodrawbitmap();
  const GFX_VTABLE* ownvtable = target->vtable;  // the same depth's, restored before release

  // The defaults first, so that the same flags given on the command line win.
  std::vector<char*> args(argv, argv + 1);
  for (const char* flag : DefaultFlags) args.push_back(const_cast<char*>(flag));
  args.insert(args.end(), argv + 1, argv + argc);
  int nbargs = static_cast<int>(args.size());
  benchmark::Initialize(&nbargs, args.data());
  if (benchmark::ReportUnrecognizedArguments(nbargs, args.data())) return 1;

  const std::vector<benchcase> cases = makecases();
  for (const benchcase& c : cases)
    for (int m = 0; m < NBMEASURES; m++)
      benchmark::RegisterBenchmark(benchname(c, static_cast<measure>(m)).c_str(), run, c,
                                   static_cast<measure>(m))
          ->Unit(benchmark::kMicrosecond);

  tablereporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printtable(cases, reporter);
  benchmark::Shutdown();

  nodraw->vtable = const_cast<GFX_VTABLE*>(ownvtable);
  destroy_bitmap(nodraw);
  destroy_bitmap(target);
  destroy_bitmap(buffer);
  return 0;
}
