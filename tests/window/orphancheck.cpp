// Ends a program by each signal at random moments of its first seconds, as a child subreaper,
// and counts the runs after which a process it started outlived it by more than a second.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const int Signals[] = {SIGTERM, SIGHUP, SIGINT, SIGKILL};
const auto LEFTOVERWAIT = std::chrono::seconds(1);

// The program with the signals it can be ended by at their defaults, as from a terminal.
[[noreturn]] void runprogram(char** command) {
  for (int number : Signals)
    if (number != SIGKILL) signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execv(command[0], command);
  _exit(127);
}

// The processes whose parent is this one now: every orphan of the program comes here.
std::vector<pid_t> listchildren() {
  std::vector<pid_t> children;
  const pid_t self = getpid();
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // gone meanwhile
    // pid (comm) state ppid: the name may hold spaces and parentheses, its last ')' ends it.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == self) children.push_back(std::stoi(name));
  }
  return children;
}

void reapall() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

std::string describe(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (char& c : text)
    if (c == '\0') c = ' ';
  return std::to_string(pid) + " " + text;
}

// True when every process the run left has ended (and is reaped) within the wait; the ones
// still there are named and killed.
bool leftnothing() {
  const auto deadline = std::chrono::steady_clock::now() + LEFTOVERWAIT;
  std::vector<pid_t> left;
  for (;;) {
    reapall();
    left = listchildren();
    if (left.empty()) return true;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (pid_t pid : left) {
    std::fprintf(stderr, "left running: %s\n", describe(pid).c_str());
    kill(pid, SIGKILL);
  }
  while (!listchildren().empty()) reapall();
  return false;
}

// One run: the program started, the signal sent after the delay, the program's end awaited.
// False, said, when it did not end by that signal or left a process behind.
bool runonce(char** command, int number, int delayms) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) runprogram(command);
  std::this_thread::sleep_for(std::chrono::milliseconds(delayms));
  kill(pid, number);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  bool good = true;
  if (!WIFSIGNALED(status) || WTERMSIG(status) != number) {
    std::fprintf(stderr, "%s at %d ms: ended with status %#x\n", strsignal(number), delayms,
                 status);
    good = false;
  }
  if (!leftnothing()) {
    std::fprintf(stderr, "%s at %d ms: a process outlived the program\n", strsignal(number),
                 delayms);
    good = false;
  }
  return good;
}

}  // namespace

// usage: orphancheck RUNS MILLISECONDS PROGRAM [ARGUMENT...]
// Each of TERM, HUP, INT and KILL RUNS times, at a moment drawn evenly from the program's first
// MILLISECONDS; MOLSPIN_SEED repeats a run's moments.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: orphancheck RUNS MILLISECONDS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const int nbruns = std::atoi(argv[1]);
  const int window = std::atoi(argv[2]);
  const char* seedtext = std::getenv("MOLSPIN_SEED");
  const unsigned seed =
      seedtext ? unsigned(std::strtoul(seedtext, nullptr, 10)) : std::random_device{}();
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    std::perror("orphancheck: PR_SET_CHILD_SUBREAPER");
    return 2;
  }
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment(0, window);
  int nbfailed = 0;
  for (int number : Signals) {
    int failed = 0;
    for (int run = 0; run < nbruns; run++)
      if (!runonce(argv + 3, number, moment(random))) failed++;
    std::printf("orphancheck: %s: %d of %d runs failed\n", strsignal(number), failed, nbruns);
    nbfailed += failed;
  }
  std::printf("orphancheck: seed %u, %d runs, %d failed\n", seed, 4 * nbruns, nbfailed);
  return nbfailed == 0 ? 0 : 1;
}
