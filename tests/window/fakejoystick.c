/* A joystick for the window tests: preloaded, it answers the Linux joystick driver on js0. */
/*
 * With MOLSPIN_JOYSTICK naming a FIFO, opening /dev/input/js0 or /dev/js0 opens that FIFO
 * instead, and every other joystick device is missing, whatever the machine has. The driver's
 * ioctls get a joystick of NBAXES axes and NBBUTTONS buttons. Each line written to the FIFO is
 * what one poll finds: its tokens "a<axis>=<value>" and "b<button>=<0|1>" become js_events, and
 * after a line's last event the next read finds nothing, which ends the poll; an empty line is a
 * poll with nothing new. Unset, the library passes every call through untouched.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

#define NBAXES 2
#define NBBUTTONS 4
#define MAXEVENTS 16     /* events in one line */
#define MAXPENDING 65536 /* bytes read from the FIFO and not yet served */

static const char JOYSTICKNAME[] = "molspin scripted joystick";

/* clang-format off */
static const char* const JoystickDevices[] = {
  "/dev/input/js0", "/dev/js0",  /* the two paths the driver tries for joystick 0 */
};
/* clang-format on */

static int (*realopen)(const char*, int, ...);
static int (*realopenat)(int, const char*, int, ...);
static ssize_t (*realread)(int, void*, size_t);
static int (*realclose)(int);
static int (*realioctl)(int, unsigned long, ...);

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int fakefd = -1;
static char pending[MAXPENDING];
static size_t nbpending;
static struct js_event events[MAXEVENTS];
static int nbevents, nextevent;
static int serving; /* a line's events are being handed out in this poll */
static unsigned int eventtime;

static void resolve(void) {
  if (realread) return;
  realopen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  realopenat = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
  realread = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  realclose = (int (*)(int))dlsym(RTLD_NEXT, "close");
  realioctl = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
}

__attribute__((constructor)) static void setup(void) { resolve(); }

/* 1: the scripted joystick, 0: another file, -1: a joystick device the script hides. */
static int joystickdevice(const char* path) {
  if (path == NULL || getenv("MOLSPIN_JOYSTICK") == NULL) return 0;
  for (size_t i = 0; i < sizeof JoystickDevices / sizeof JoystickDevices[0]; i++)
    if (strcmp(path, JoystickDevices[i]) == 0) return 1;
  if (strncmp(path, "/dev/input/js", 13) == 0 || strncmp(path, "/dev/js", 7) == 0) return -1;
  return 0;
}

static int openjoystick(const char* path, int* handled) {
  const int kind = joystickdevice(path);
  *handled = kind != 0;
  if (kind == 0) return -1;
  if (kind < 0) {
    errno = ENOENT;
    return -1;
  }
  const int fd = realopen(getenv("MOLSPIN_JOYSTICK"), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    fprintf(stderr, "fakejoystick: cannot open %s: %s\n", getenv("MOLSPIN_JOYSTICK"),
            strerror(errno));
    return -1;
  }
  pthread_mutex_lock(&lock);
  fakefd = fd;
  nbpending = 0;
  nbevents = nextevent = serving = 0;
  pthread_mutex_unlock(&lock);
  return fd;
}

static int takemode(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int mode = takemode(flags, args);
  va_end(args);
  resolve();
  int handled;
  const int fd = openjoystick(path, &handled);
  return handled ? fd : realopen(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int mode = takemode(flags, args);
  va_end(args);
  return open(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int mode = takemode(flags, args);
  va_end(args);
  resolve();
  int handled;
  const int fd = openjoystick(path, &handled);
  return handled ? fd : realopenat(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const int mode = takemode(flags, args);
  va_end(args);
  return openat(dirfd, path, flags, mode);
}

/* Reads what the FIFO holds without waiting; nothing there, or no writer, adds nothing. */
static void fillpending(void) {
  while (nbpending < MAXPENDING) {
    const ssize_t n = realread(fakefd, pending + nbpending, MAXPENDING - nbpending);
    if (n <= 0) return;
    nbpending += (size_t)n;
  }
}

static void addevent(unsigned char type, unsigned char number, long value) {
  if (nbevents == MAXEVENTS) {
    fprintf(stderr, "fakejoystick: more than %d events in one line\n", MAXEVENTS);
    return;
  }
  struct js_event* e = &events[nbevents++];
  e->time = eventtime += 10;
  e->type = type;
  e->number = number;
  e->value = (short)value;
}

/* Turns the next whole line into events; false when no whole line is there yet. */
static int takeline(void) {
  char* end = memchr(pending, '\n', nbpending);
  if (end == NULL) return 0;
  *end = '\0';
  nbevents = nextevent = 0;
  for (char* token = strtok(pending, " \t"); token; token = strtok(NULL, " \t")) {
    char kind;
    int number, length = 0;
    long value;
    if (sscanf(token, "%c%d=%ld%n", &kind, &number, &value, &length) == 3 &&
        token[length] == '\0' && number >= 0 &&
        ((kind == 'a' && number < NBAXES) || (kind == 'b' && number < NBBUTTONS)))
      addevent(kind == 'a' ? JS_EVENT_AXIS : JS_EVENT_BUTTON, (unsigned char)number, value);
    else
      fprintf(stderr, "fakejoystick: ignored token '%s'\n", token);
  }
  const size_t used = (size_t)(end + 1 - pending);
  memmove(pending, end + 1, nbpending - used);
  nbpending -= used;
  return 1;
}

static ssize_t readjoystick(void* buffer, size_t size) {
  if (size < sizeof(struct js_event)) {
    errno = EINVAL;
    return -1;
  }
  if (!serving) {
    fillpending();
    if (!takeline()) {
      errno = EAGAIN;
      return -1;
    }
    serving = 1;
  }
  if (nextevent == nbevents) { /* the poll has had this line: the next read starts the next */
    serving = 0;
    errno = EAGAIN;
    return -1;
  }
  memcpy(buffer, &events[nextevent++], sizeof(struct js_event));
  return sizeof(struct js_event);
}

ssize_t read(int fd, void* buffer, size_t size) {
  resolve();
  pthread_mutex_lock(&lock);
  if (fd < 0 || fd != fakefd) {
    pthread_mutex_unlock(&lock);
    return realread(fd, buffer, size);
  }
  const ssize_t n = readjoystick(buffer, size);
  pthread_mutex_unlock(&lock);
  return n;
}

int close(int fd) {
  resolve();
  pthread_mutex_lock(&lock);
  if (fd >= 0 && fd == fakefd) fakefd = -1;
  pthread_mutex_unlock(&lock);
  return realclose(fd);
}

static int answer(unsigned long request, void* argument) {
  if (request == JSIOCGVERSION) {
    *(unsigned int*)argument = JS_VERSION;
  } else if (request == JSIOCGAXES) {
    *(unsigned char*)argument = NBAXES;
  } else if (request == JSIOCGBUTTONS) {
    *(unsigned char*)argument = NBBUTTONS;
  } else if ((request & ~(unsigned long)(_IOC_SIZEMASK << _IOC_SIZESHIFT)) == JSIOCGNAME(0)) {
    const size_t size = _IOC_SIZE(request);
    if (size == 0) return 0;
    strncpy((char*)argument, JOYSTICKNAME, size - 1);
    ((char*)argument)[size - 1] = '\0';
    return (int)strlen((char*)argument);
  } else {
    errno = EINVAL;
    return -1;
  }
  return 0;
}

int ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void* argument = va_arg(args, void*);
  va_end(args);
  resolve();
  pthread_mutex_lock(&lock);
  const int fake = fd >= 0 && fd == fakefd;
  pthread_mutex_unlock(&lock);
  return fake ? answer(request, argument) : realioctl(fd, request, argument);
}
