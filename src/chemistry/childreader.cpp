// fork, a pipe and poll: the parent stays in charge of time and survives whatever the child does.
#include "chemistry/childreader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>

#include "chemistry/framestream.h"
#include "chemistry/moleculewire.h"
#include "chemistry/wireanswer.h"

namespace {

const size_t CHUNKSIZE = 1 << 16;

// The children running now, for killreaders: a signal handler reads these, so they are atomic.
const int NBREADERSLOTS = 16;
std::atomic<pid_t> Runningreaders[NBREADERSLOTS];

void notereader(pid_t pid) {
  for (std::atomic<pid_t>& slot : Runningreaders) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) return;
  }
}

void forgetreader(pid_t pid) {
  for (std::atomic<pid_t>& slot : Runningreaders) {
    pid_t running = pid;
    if (slot.compare_exchange_strong(running, 0)) return;
  }
}

void writeall(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t nb = write(fd, bytes.data() + done, bytes.size() - done);
    if (nb < 0 && errno == EINTR) continue;
    if (nb <= 0) _exit(1);  // the parent stopped listening
    done += nb;
  }
}

void runtesthook() {
  const char* hook = std::getenv(CHILDTESTHOOK);
  if (!hook) return;
  if (std::strstr(hook, "say")) {
    std::fputs("reader test hook says hello\n", stdout);
    std::fflush(stdout);
    std::fputs(" ^\n", stderr);
  }
  if (std::strstr(hook, "crash")) std::abort();
  // As C code that takes no refusal: it writes through the null pointer malloc gives at last.
  while (std::strstr(hook, "grow")) {
    const size_t size = 1 << 20;
    char* volatile block = static_cast<char*>(std::malloc(size));  // kept, not optimised away
    std::memset(block, 1, size);
  }
  if (std::strstr(hook, "hang"))
    for (;;) pause();
}

// The parent's handlers (a graphics library shuts its window down on a crash signal, through a
// connection the child shares) must not run in the child: a crash there ends only the child.
// An ignored signal stays ignored.
void plainsignals() {
  const int signals[] = {SIGABRT, SIGFPE, SIGILL, SIGSEGV, SIGBUS,
                         SIGTERM, SIGINT, SIGHUP, SIGQUIT};
  for (int number : signals) {
    struct sigaction current;
    if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
      signal(number, SIG_DFL);
  }
}

// The kernel kills the child when the parent's thread ends, however it ends; a parent already
// gone before the request was made is seen in getppid.
void followparent(pid_t parent) {
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
}

// A descriptor that standard output or error are about to replace moves out of their way.
int liftabovestandard(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int lifted = fcntl(fd, F_DUPFD, STDERR_FILENO + 1);
  if (lifted < 0) _exit(1);
  close(fd);
  return lifted;
}

// Standard output and error go into the pipe. It never blocks: once it is full (its first
// 64 kB are more than enough) further text is dropped, and the toolkit goes on.
void captureprints(int writeend) {
  __fpurge(stdout);  // what the parent had not written yet is not the toolkit's
  fcntl(writeend, F_SETFL, fcntl(writeend, F_GETFL) | O_NONBLOCK);
  dup2(writeend, STDOUT_FILENO);
  dup2(writeend, STDERR_FILENO);
  close(writeend);
}

size_t currentdatasize() {
  std::ifstream status("/proc/self/status");
  std::string word;
  size_t kilobytes = 0;
  while (status >> word)
    if (word == "VmData:" && status >> kilobytes) break;
  return kilobytes << 10;
}

void limitmemory(size_t bytes) {
  if (!CHILDMEMORYLIMITED) return;
  const size_t total = currentdatasize() + bytes;
  const rlimit limit{total, total};
  setrlimit(RLIMIT_DATA, &limit);
}

// Built before the limit is set: once memory is refused, nothing more can be allocated.
int Outofmemoryfd = -1;
std::string Outofmemoryframe;

[[noreturn]] void sayoutofmemory() {
  writeall(Outofmemoryfd, Outofmemoryframe);
  _exit(0);
}

// Every refused allocation ends the child with its reason, wherever it happened: a bad_alloc
// thrown through a toolkit could end in terminate and look like a crash.
void prepareoutofmemory(int fd, size_t limit) {
  Outofmemoryfd = fd;
  Outofmemoryframe.clear();
  appendframe(Outofmemoryframe, WIRE_FAILED, formatoutofmemory(limit));
  std::set_new_handler(sayoutofmemory);
}

// Everything printed into the pipe so far; the pipe never blocks.
std::string takeprinted(int readend) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t nb = read(readend, chunk, sizeof chunk);
    if (nb < 0 && errno == EINTR) continue;
    if (nb <= 0) break;
    text.append(chunk, size_t(nb));
  }
  return findfirstline(text);
}

// The child's whole life after its set-up; it never returns into the parent's code.
[[noreturn]] void streamsteps(int fd, int printedfd, const childstep& steps) {
  const childstep folded = foldprints(steps, [printedfd] { return takeprinted(printedfd); });
  streamframes(folded, [fd](const std::string& frame) { writeall(fd, frame); });
  _exit(0);  // no atexit handlers, no flushing of the parent's buffers
}

// The test hook runs in the child before the file is opened, as if the toolkit did it.
childstep withtesthook(const childstep& steps) {
  auto hooked = std::make_shared<bool>(false);
  return [=](chemicalmolecule& molecule, readreport& report, std::string& reason) {
    if (!*hooked) runtesthook();
    *hooked = true;
    return steps(molecule, report, reason);
  };
}

std::string formatseconds(double seconds) {
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void closeboth(int ends[2]) {
  close(ends[0]);
  close(ends[1]);
}

}  // namespace

void killreaders() {
  for (std::atomic<pid_t>& slot : Runningreaders) {
    const pid_t pid = slot.load();
    if (pid > 0) kill(pid, SIGKILL);
  }
}

bool childreader::open(const std::string& filepath, const std::string& formatname, double timeout) {
  steps = withtesthook(readfile(filepath, formatname));
  return start(filepath, timeout);
}

bool childreader::opensmiles(const std::string& smiles, double timeout) {
  steps = buildsmiles(smiles);
  return start(smiles, timeout);
}

// The child's set-up, in order: bound to the parent, its pipes out of the standard descriptors'
// way, its prints caught, plain signals, then the memory limit, last as it refuses allocations.
[[noreturn]] void childreader::runchild(pid_t parent, int wire[2], int printed[2]) {
  followparent(parent);
  close(wire[0]);
  const int wirefd = liftabovestandard(wire[1]);
  const int readend = liftabovestandard(printed[0]);
  const int writeend = liftabovestandard(printed[1]);
  fcntl(readend, F_SETFL, fcntl(readend, F_GETFL) | O_NONBLOCK);
  captureprints(writeend);
  plainsignals();
  prepareoutofmemory(wirefd, memorylimit);
  limitmemory(memorylimit);
  streamsteps(wirefd, readend, steps);
}

bool childreader::start(const std::string& name, double timeout) {
  stop();
  path = name;
  timeoutseconds = timeout;
  int wire[2];
  int printed[2];
  if (pipe(wire) != 0) {
    reason = "no pipe for the reader";
    return false;
  }
  if (pipe(printed) != 0) {
    closeboth(wire);
    reason = "no pipe for the reader";
    return false;
  }
  const pid_t parent = getpid();
  pid = fork();
  if (pid < 0) {
    closeboth(wire);
    closeboth(printed);
    reason = "no process for the reader";
    return false;
  }
  if (pid == 0) runchild(parent, wire, printed);
  notereader(pid);
  close(wire[1]);
  close(printed[1]);
  fd = wire[0];
  printedfd = printed[0];
  return true;
}

std::string childreader::explainexit() {
  int status = 0;
  rusage usage = {};
  pid_t reaped;
  forgetreader(pid);
  do reaped = wait4(pid, &status, 0, &usage);
  while (reaped < 0 && errno == EINTR);
  pid = -1;
  if (reaped < 0) return "reader lost";
  std::string why = formatstoppedearly();
  // A toolkit's C code may not check for a refused allocation and crash on it: a child killed
  // by a signal once it held most of its limit ran out of memory.
  const size_t peak = size_t(usage.ru_maxrss) << 10;
  if (WIFSIGNALED(status) && CHILDMEMORYLIMITED && peak >= memorylimit / 4 * 3)
    why = formatoutofmemory(memorylimit);
  else if (WIFSIGNALED(status))
    why = "crashed (signal " + std::to_string(WTERMSIG(status)) + ", " +
          strsignal(WTERMSIG(status)) + ")";
  else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    why = "reader stopped (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
  // Its last words, an abort's message or a sanitizer's report, say where it ended.
  const std::string printed = printedfd >= 0 ? takeprinted(printedfd) : "";
  return printed.empty() ? why : why + ": " + printed;
}

readstatus childreader::fail(const std::string& why) {
  reason = why;
  stop();
  return READ_FAILED;
}

// Handles the frames already received; done is set once one of them decides the call.
readstatus childreader::takepending(chemicalmolecule& molecule, bool& done) {
  readstatus status = READ_END;
  std::string why;
  done = takewireanswer(pending, molecule, report, status, why);
  if (!done) return READ_END;
  if (status == READ_FAILED) return fail(why);
  if (status == READ_MOLECULE) nbread++;
  if (status == READ_END) stop();
  return status;
}

readstatus childreader::readnext(chemicalmolecule& molecule) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutseconds);
  for (;;) {
    bool done;
    readstatus status = takepending(molecule, done);
    if (done) return status;
    if (fd < 0) return READ_END;
    auto left =
        std::chrono::duration<double, std::milli>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return fail("timed out after " + formatseconds(timeoutseconds) + " s");
    pollfd watched{fd, POLLIN, 0};
    int ready = poll(&watched, 1, int(std::ceil(left.count())));
    if (ready < 0 && errno != EINTR) return fail("reader lost");
    if (ready <= 0) continue;
    char chunk[CHUNKSIZE];
    ssize_t nb = read(fd, chunk, sizeof chunk);
    if (nb < 0 && errno == EINTR) continue;
    if (nb <= 0) {
      close(fd);
      fd = -1;
      return fail(explainexit());
    }
    pending.append(chunk, nb);
  }
}

void childreader::stop() {
  if (fd >= 0) close(fd);
  fd = -1;
  if (printedfd >= 0) close(printedfd);
  printedfd = -1;
  if (pid > 0) {
    kill(pid, SIGKILL);  // already gone after its last frame: then this does nothing
    forgetreader(pid);
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid = -1;
  pending.clear();
}

childreader::~childreader() { stop(); }
