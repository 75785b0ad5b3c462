// childreader's calls run in the reader's own process, for the page: there the worker around
// the whole reader keeps the time limit, the module's memory is capped, and what the toolkits
// print is caught in a file of the module's own file system instead of a pipe.
#include <emscripten/heap.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>

#include "chemistry/childreader.h"
#include "webreader/inprocesssteps.h"

namespace {

// In the module's own in-memory file system.
const char* const PRINTEDPATH = "/toolkitprints";

int Savedoutput = -1;
int Savederror = -1;

// Standard output and error go into the file until takeprinted gives them back. Both
// descriptors append: the file system keeps an offset for each.
void catchprints() {
  std::fflush(stdout);
  std::fflush(stderr);
  const int file = ::open(PRINTEDPATH, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
  if (file < 0) return;
  Savedoutput = dup(STDOUT_FILENO);
  Savederror = dup(STDERR_FILENO);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  close(file);
}

// The first line printed since catchprints, as the child's pipe would give it.
std::string takeprinted() {
  if (Savedoutput < 0) return "";
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(Savedoutput, STDOUT_FILENO);
  dup2(Savederror, STDERR_FILENO);
  close(Savedoutput);
  close(Savederror);
  Savedoutput = Savederror = -1;
  std::ifstream file(PRINTEDPATH);
  std::ostringstream text;
  text << file.rdbuf();
  return findfirstline(text.str());
}

[[noreturn]] void refusememory() { throw memoryrefused(); }

}  // namespace

childstep catchprintsteps(const childstep& steps) {
  const childstep caught = [steps](chemicalmolecule& molecule, readreport& report,
                                   std::string& reason) {
    catchprints();
    return steps(molecule, report, reason);
  };
  return foldprints(caught, takeprinted);
}

void refusememorybeyondcap() { std::set_new_handler(refusememory); }

void releaseprints() { takeprinted(); }

void killreaders() {}

bool childreader::open(const std::string& filepath, const std::string& formatname, double timeout) {
  stop();
  path = filepath;
  timeoutseconds = timeout;
  steps = catchprintsteps(readfile(filepath, formatname));
  refusememorybeyondcap();
  return true;
}

bool childreader::opensmiles(const std::string& smiles, double timeout) {
  stop();
  path = smiles;
  timeoutseconds = timeout;
  steps = catchprintsteps(buildsmiles(smiles));
  refusememorybeyondcap();
  return true;
}

// The next step at once: nothing waits on a pipe (fd stays -1), so the feed asks straight away.
readstatus childreader::readnext(chemicalmolecule& molecule) {
  if (!steps) return READ_END;
  std::string why;
  readstatus status;
  try {
    status = steps(molecule, report, why);
  } catch (const memoryrefused&) {
    steps = nullptr;  // what the reader held is given back before anything more is asked for
    releaseprints();
    why = formatoutofmemory(emscripten_get_heap_max());
    status = READ_FAILED;
  }
  if (status == READ_MOLECULE) {
    nbread++;
    return status;
  }
  if (status == READ_FAILED) reason = why;
  stop();
  return status;
}

void childreader::stop() {
  steps = nullptr;
  pending.clear();
  std::set_new_handler(nullptr);  // past a reader, a refusal is the module's own bad_alloc
}

childreader::~childreader() { stop(); }
