// A ring of key codes filled on the keyboard handler's thread and emptied by the frame loop:
// one writer and one reader, so two atomic counters are all the locking it needs.
#include "platform/keyqueue.h"

#include <allegro.h>

#include <atomic>

namespace {

int KeyQueue[KEYQUEUESIZE];
std::atomic<unsigned> queuehead{0};  // next code to take; only the loop moves it
std::atomic<unsigned> queuetail{0};  // next free place; only the handler moves it
std::atomic<bool (*)(int)> quittest{nullptr};
std::atomic<bool> quittyped{false};

}  // namespace

void installkeyqueue(bool (*isquit)(int keycode)) {
  quittest = isquit;
  keyboard_callback = queuekey;
}

int queuekey(int keycode) {
  bool (*isquit)(int) = quittest.load(std::memory_order_relaxed);
  if (isquit != nullptr && isquit(keycode)) quittyped.store(true, std::memory_order_release);
  const unsigned tail = queuetail.load(std::memory_order_relaxed);
  if (tail - queuehead.load(std::memory_order_acquire) < KEYQUEUESIZE) {
    KeyQueue[tail % KEYQUEUESIZE] = keycode;
    queuetail.store(tail + 1, std::memory_order_release);
  }
  return 0;
}

bool keywaiting() {
  return queuehead.load(std::memory_order_relaxed) != queuetail.load(std::memory_order_acquire);
}

int takekey() {
  const unsigned head = queuehead.load(std::memory_order_relaxed);
  const int keycode = KeyQueue[head % KEYQUEUESIZE];
  queuehead.store(head + 1, std::memory_order_release);
  return keycode;
}

bool quitkeytyped() { return quittyped.load(std::memory_order_acquire); }
