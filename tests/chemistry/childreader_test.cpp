// Reading in a child process: the same molecules, streamed, and crashes and hangs contained.
#include "chemistry/childreader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "fixtures.h"

namespace {

// The child has been reaped: no zombie left, and the id no longer belongs to us.
bool isreaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// Sets the child's test hook for one test.
struct testhook {
  explicit testhook(const char* value) { setenv(CHILDTESTHOOK, value, 1); }
  ~testhook() { unsetenv(CHILDTESTHOOK); }
};

// Moves a standard descriptor away for one test, and puts it back.
struct setaside {
  int fd;
  int saved;
  explicit setaside(int which) : fd(which), saved(dup(which)) {}
  ~setaside() {
    dup2(saved, fd);
    close(saved);
  }
};

// A FIFO in the temporary folder: a reader opening it waits for a writer that never comes.
struct scratchfifo {
  std::string path;
  scratchfifo() {
    std::string folder = std::filesystem::temp_directory_path().string() + "/molspin-fifo-XXXXXX";
    path = std::string(mkdtemp(&folder[0])) + "/wait.sdf";
    mkfifo(path.c_str(), 0600);
  }
  ~scratchfifo() {
    unlink(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
  }
};

// Waits (generously, for a loaded machine) until the process is reaped by us; false if not.
bool reapedwithin(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 100; i++) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A PDB of one carbon after nbremarks remark lines, as text.
std::string makelongpdb(int nbremarks) {
  std::string text;
  for (int i = 0; i < nbremarks; i++)
    text += "REMARK   1 A LINE OF TEXT THAT A READER HOLDS IN MEMORY WITH THE REST OF THE FILE\n";
  text += "HETATM    1  C   LIG A   1       0.000   0.000   0.000  1.00  0.00           C\n";
  return text;
}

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

// What a child prints, as a toolkit does on standard output and error, never reaches ours: its
// first line is a warning, or, if the child crashes, the end of its reason. With standard input
// and error closed in the parent, the pipe from the child takes their numbers in both.
TEST(ChildReader, PrintedTextCaughtAndFolded) {
  struct printcase {
    const char* hook;
    bool closedstandard;
  };
  for (const printcase& c :
       {printcase{"say", false}, printcase{"say", true}, printcase{"say crash", false}}) {
    SCOPED_TRACE(std::string(c.hook) + (c.closedstandard ? ", 0 and 2 closed" : ""));
    testhook hook(c.hook);
    scratchfile caught(".txt", "");
    setaside input(STDIN_FILENO);
    setaside error(STDERR_FILENO);
    close(STDIN_FILENO);
    close(STDERR_FILENO);
    if (!c.closedstandard) open(caught.path.c_str(), O_WRONLY);  // takes 0, then 2 below
    if (!c.closedstandard) open(caught.path.c_str(), O_WRONLY);
    childreader child;
    child.open(fixturepath("ethanol.sdf"));
    chemicalmolecule molecule;
    const readstatus first = child.readnext(molecule);
    const readstatus second = child.readnext(molecule);
    child.stop();
    if (!c.closedstandard) {
      close(STDIN_FILENO);
      close(STDERR_FILENO);
    }
    if (std::string(c.hook) == "say") {
      EXPECT_EQ(first, READ_MOLECULE) << child.reason;
      EXPECT_EQ(molecule.title, "ethanol");
      EXPECT_EQ(second, READ_END) << child.reason;
      EXPECT_EQ(child.report.nbwarnings, 1);
      EXPECT_EQ(child.report.firstwarning, "reader test hook says hello");
    } else {
      EXPECT_EQ(first, READ_FAILED);
      EXPECT_EQ(child.reason, "crashed (signal " + std::to_string(SIGABRT) + ", " +
                                  strsignal(SIGABRT) + "): reader test hook says hello");
    }
    std::ifstream in(caught.path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "");
  }
}

// The XML parser prints its own lines for an entity loop: none reach standard error, and the
// reason is the one the toolkit logged.
TEST(ChildReader, ToolkitPrintsStayInTheChild) {
  scratchfile caught(".txt", "");
  std::string reason;
  {
    setaside error(STDERR_FILENO);
    close(STDERR_FILENO);
    ASSERT_EQ(open(caught.path.c_str(), O_WRONLY), STDERR_FILENO);
    childreader child;
    child.open(fixturepath("entityloop.cml"));
    chemicalmolecule molecule;
    EXPECT_EQ(child.readnext(molecule), READ_FAILED);
    reason = child.reason;
  }
  EXPECT_EQ(reason, "damaged: Detected an entity reference loop");
  std::ifstream in(caught.path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "");
}

TEST(ChildReader, MemoryPastTheLimitSaidSo) {
  if (!CHILDMEMORYLIMITED) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  scratchfile big(".pdb", makelongpdb(200000));  // 16 MB, held whole
  childreader child;
  child.memorylimit = size_t(8) << 20;
  ASSERT_TRUE(child.open(big.path));
  pid_t pid = child.pid;
  chemicalmolecule molecule;
  EXPECT_EQ(child.readnext(molecule), READ_FAILED);
  EXPECT_EQ(child.reason, "ran out of memory (over 8 MB)");
  EXPECT_TRUE(isreaped(pid));

  // Killed by a signal on a refused allocation, it ran out of memory too.
  {
    testhook grow("grow");
    childreader killed;
    killed.memorylimit = size_t(64) << 20;
    ASSERT_TRUE(killed.open(fixturepath("ethanol.sdf")));
    EXPECT_EQ(killed.readnext(molecule), READ_FAILED);
    EXPECT_EQ(killed.reason, "ran out of memory (over 64 MB)");
  }

  childreader roomy;  // the same file within the default limit
  ASSERT_TRUE(roomy.open(big.path));
  EXPECT_EQ(roomy.readnext(molecule), READ_MOLECULE) << roomy.reason;
  EXPECT_EQ(molecule.atoms.size(), 1u);
}

// SMILES are built in a child too: a molecule, a reason, or the time limit.
TEST(ChildReader, SmilesBuiltInTheChild) {
  chemicalmolecule molecule;
  childreader ethanol;
  ASSERT_TRUE(ethanol.opensmiles("CCO"));
  pid_t pid = ethanol.pid;
  ASSERT_EQ(ethanol.readnext(molecule), READ_MOLECULE) << ethanol.reason;
  EXPECT_EQ(molecule.title, "CCO");
  EXPECT_EQ(molecule.atoms.size(), 9u);
  EXPECT_EQ(ethanol.readnext(molecule), READ_END);
  EXPECT_TRUE(isreaped(pid));

  childreader wrong;
  ASSERT_TRUE(wrong.opensmiles("C1CC"));
  EXPECT_EQ(wrong.readnext(molecule), READ_FAILED);
  EXPECT_EQ(wrong.reason, "SMILES not understood");

  // Four hundred carbons take some 20 s to build: the limit stops them.
  childreader chain;
  ASSERT_TRUE(chain.opensmiles(std::string(400, 'C'), 0.5));
  pid = chain.pid;
  EXPECT_EQ(chain.readnext(molecule), READ_FAILED);
  EXPECT_EQ(chain.reason, "timed out after 0.5 s");
  EXPECT_TRUE(isreaped(pid));
}

// killreaders, as a signal handler calls it, ends every child still running.
TEST(ChildReader, KillReadersEndsThemAll) {
  scratchfifo fifo;
  childreader first;
  childreader second;
  ASSERT_TRUE(first.open(fifo.path));
  ASSERT_TRUE(second.open(fifo.path));
  killreaders();
  chemicalmolecule molecule;
  for (childreader* child : {&first, &second}) {
    EXPECT_EQ(child->readnext(molecule), READ_FAILED);
    EXPECT_EQ(child->reason,
              "crashed (signal " + std::to_string(SIGKILL) + ", " + strsignal(SIGKILL) + ")");
  }
}

// A reader whose parent is killed (no handler can run) ends too, instead of waiting for ever
// on a FIFO. This test adopts the orphan, to see it end.
TEST(ChildReader, ReaderEndsWithItsParent) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  scratchfifo fifo;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t parent = fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    childreader child;
    child.open(fifo.path);
    ssize_t nb = write(ends[1], &child.pid, sizeof child.pid);
    (void)nb;
    for (;;) pause();
  }
  close(ends[1]);
  pid_t reader = -1;
  ASSERT_EQ(read(ends[0], &reader, sizeof reader), ssize_t(sizeof reader));
  close(ends[0]);
  kill(parent, SIGKILL);
  EXPECT_TRUE(reapedwithin(parent, 60));
  EXPECT_TRUE(reapedwithin(reader, 60));  // adopted by this test once its parent is gone
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
