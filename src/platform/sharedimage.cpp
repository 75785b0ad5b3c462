// The process's own segments found by their creator in the kernel's table of them.
#include "platform/sharedimage.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cstdio>

void releasesharedimages() {
  std::FILE* table = std::fopen("/proc/sysvipc/shm", "r");
  if (table == nullptr) return;  // no such table: nothing can be marked, as before
  const long self = static_cast<long>(getpid());
  char line[512];
  if (std::fgets(line, sizeof line, table) == nullptr) {  // the heading
    std::fclose(table);
    return;
  }
  while (std::fgets(line, sizeof line, table) != nullptr) {
    long key, id, creator;
    unsigned long perms, size;
    if (std::sscanf(line, "%ld %ld %lo %lu %ld", &key, &id, &perms, &size, &creator) != 5) continue;
    if (creator == self) shmctl(static_cast<int>(id), IPC_RMID, nullptr);
  }
  std::fclose(table);
}
