// Reading in a child process: the same molecules, streamed, and crashes and hangs contained.
#include "chemistry/childreader.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>

#include "fixtures.h"

namespace {

// The child has been reaped: no zombie left, and the id no longer belongs to us.
bool isreaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// Sets the child's test hook for one test.
struct testhook {
  explicit testhook(const char* value) { setenv(CHILDTESTHOOK, value, 1); }
  ~testhook() { unsetenv(CHILDTESTHOOK); }
};

double secondssince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(ChildReader, SameMoleculesAsReadingDirectly) {
  for (const char* file : {"four.sdf", "serine-altloc-models.pdb", "hydrogencyanide.cml"}) {
    SCOPED_TRACE(file);
    moleculereader direct;
    std::vector<chemicalmolecule> expected = readall(direct, fixturepath(file));
    childreader child;
    ASSERT_TRUE(child.open(fixturepath(file)));
    pid_t pid = child.pid;
    chemicalmolecule molecule;
    for (const chemicalmolecule& want : expected) {
      ASSERT_EQ(child.readnext(molecule), READ_MOLECULE) << child.reason;
      EXPECT_EQ(molecule.title, want.title);
      EXPECT_EQ(molecule.formula, want.formula);
      EXPECT_EQ(molecule.atoms.size(), want.atoms.size());
      EXPECT_EQ(molecule.bonds.size(), want.bonds.size());
      EXPECT_EQ(molecule.atoms.back().x, want.atoms.back().x);
    }
    EXPECT_EQ(child.readnext(molecule), READ_END) << child.reason;
    EXPECT_EQ(child.nbread, int(expected.size()));
    EXPECT_TRUE(isreaped(pid));
  }
}

TEST(ChildReader, ReasonsAndWarningsPassThrough) {
  childreader missing;
  ASSERT_TRUE(missing.open("/nonexistent/x.sdf"));
  chemicalmolecule molecule;
  EXPECT_EQ(missing.readnext(molecule), READ_FAILED);
  EXPECT_EQ(missing.reason, "no such file");

  childreader warned;
  ASSERT_TRUE(warned.open(fixturepath("tip4p-water.pdb")));
  EXPECT_EQ(warned.readnext(molecule), READ_MOLECULE);
  EXPECT_EQ(warned.report.nbwarnings, 2);
  EXPECT_EQ(warned.readnext(molecule), READ_END);
}

TEST(ChildReader, CrashReportedAndReaped) {
  testhook hook("crash");
  childreader child;
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(child.open(fixturepath("ethanol.sdf"), "", 10));
  pid_t pid = child.pid;
  chemicalmolecule molecule;
  EXPECT_EQ(child.readnext(molecule), READ_FAILED);
  EXPECT_EQ(child.reason.rfind("crashed (signal " + std::to_string(SIGABRT), 0), 0u)
      << child.reason;
  EXPECT_LT(secondssince(start), 10);
  EXPECT_TRUE(isreaped(pid));
  EXPECT_EQ(child.readnext(molecule), READ_END);
}

TEST(ChildReader, HangTimedOutAndReaped) {
  testhook hook("hang");
  childreader child;
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(child.open(fixturepath("ethanol.sdf"), "", 0.5));
  pid_t pid = child.pid;
  chemicalmolecule molecule;
  EXPECT_EQ(child.readnext(molecule), READ_FAILED);
  EXPECT_EQ(child.reason, "timed out after 0.5 s");
  double elapsed = secondssince(start);
  EXPECT_GE(elapsed, 0.5);
  EXPECT_LT(elapsed, 10);  // a hang guard, not a speed figure
  EXPECT_TRUE(isreaped(pid));
}

// The child blocks on a full pipe long before it has read 10,000 records: a first molecule that
// arrives while it still runs was streamed, not sent at the end.
TEST(ChildReader, FirstMoleculeStreamedBeforeTheRest) {
  std::ifstream in(fixturepath("ethanol.sdf"));
  std::stringstream record;
  record << in.rdbuf();
  std::string records;
  for (int i = 0; i < 10000; i++) records += record.str();
  scratchfile many(".sdf", records);
  childreader child;
  ASSERT_TRUE(child.open(many.path));
  pid_t pid = child.pid;
  chemicalmolecule molecule;
  ASSERT_EQ(child.readnext(molecule), READ_MOLECULE) << child.reason;
  EXPECT_EQ(molecule.title, "ethanol");
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0);  // still reading
  child.stop();                                  // as when the user closes the window early
  EXPECT_TRUE(isreaped(pid));
  EXPECT_EQ(child.pid, -1);
}

TEST(ChildReader, DestroyedMidFileLeavesNoChild) {
  pid_t pid;
  {
    testhook hook("hang");
    childreader child;
    ASSERT_TRUE(child.open(fixturepath("ethanol.sdf")));
    pid = child.pid;
  }
  EXPECT_TRUE(isreaped(pid));
}

}  // namespace
