// fork, a pipe and poll: the parent stays in charge of time and survives whatever the child does.
#include "chemistry/childreader.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "chemistry/moleculereader.h"
#include "chemistry/moleculewire.h"

namespace {

const size_t CHUNKSIZE = 1 << 16;

void writeall(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t nb = write(fd, bytes.data() + done, bytes.size() - done);
    if (nb < 0 && errno == EINTR) continue;
    if (nb <= 0) _exit(1);  // the parent stopped listening
    done += nb;
  }
}

void sendframe(int fd, char tag, const std::string& payload) {
  std::string frame;
  appendframe(frame, tag, payload);
  writeall(fd, frame);
}

void runtesthook() {
  const char* hook = std::getenv(CHILDTESTHOOK);
  if (!hook) return;
  if (std::strcmp(hook, "crash") == 0) std::abort();
  if (std::strcmp(hook, "hang") == 0)
    for (;;) pause();
}

// The child's whole life; it never returns into the parent's code.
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

[[noreturn]] void readinchild(int fd, const std::string& path, const std::string& format) {
  runtesthook();
  moleculereader reader;
  if (!reader.open(path, format)) {
    sendframe(fd, WIRE_FAILED, reader.reason);
    _exit(0);
  }
  chemicalmolecule molecule;
  for (;;) {
    readstatus status = reader.readnext(molecule);
    sendframe(fd, WIRE_REPORT, encodereport(reader.report));
    if (status == READ_MOLECULE) {
      sendframe(fd, WIRE_MOLECULE, encodemolecule(molecule));
    } else {
      if (status == READ_END) sendframe(fd, WIRE_END, "");
      if (status == READ_FAILED) sendframe(fd, WIRE_FAILED, reader.reason);
      _exit(0);  // no atexit handlers, no flushing of the parent's buffers
    }
  }
}

std::string formatseconds(double seconds) {
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

bool childreader::open(const std::string& filepath, const std::string& formatname, double timeout) {
  stop();
  path = filepath;
  timeoutseconds = timeout;
  int ends[2];
  if (pipe(ends) != 0) {
    reason = "no pipe for the reader";
    return false;
  }
  pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    reason = "no process for the reader";
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    plainsignals();
    readinchild(ends[1], path, formatname);
  }
  close(ends[1]);
  fd = ends[0];
  return true;
}

std::string childreader::explainexit() {
  int status = 0;
  pid_t reaped;
  do reaped = waitpid(pid, &status, 0);
  while (reaped < 0 && errno == EINTR);
  pid = -1;
  if (reaped < 0) return "reader lost";
  if (WIFSIGNALED(status))
    return "crashed (signal " + std::to_string(WTERMSIG(status)) + ", " +
           strsignal(WTERMSIG(status)) + ")";
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return "reader stopped (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
  return "reader stopped early";
}

readstatus childreader::fail(const std::string& why) {
  reason = why;
  stop();
  return READ_FAILED;
}

// Handles the frames already received; done is set once one of them decides the call.
readstatus childreader::takepending(chemicalmolecule& molecule, bool& done) {
  char tag;
  std::string payload;
  done = true;
  while (takeframe(pending, tag, payload)) {
    if (tag == WIRE_REPORT && decodereport(payload, report)) continue;
    if (tag == WIRE_MOLECULE && decodemolecule(payload, molecule)) {
      nbread++;
      return READ_MOLECULE;
    }
    if (tag == WIRE_END) {
      stop();
      return READ_END;
    }
    if (tag == WIRE_FAILED) return fail(payload);
    return fail("damaged answer from the reader");
  }
  done = false;
  return READ_END;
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
  if (pid > 0) {
    kill(pid, SIGKILL);  // already gone after its last frame: then this does nothing
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid = -1;
  pending.clear();
}

childreader::~childreader() { stop(); }
