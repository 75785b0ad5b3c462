// The key queue keeps every code in order across threads, and drops only past its size.
#include "platform/keyqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

void drain() {
  while (keywaiting()) takekey();
}

// The handler's thread queues while the loop takes: nothing reordered, doubled or torn.
TEST(KeyQueue, CodesFromAnotherThreadArriveInOrder) {
  drain();
  const int nbcodes = 200000;
  std::atomic<bool> done(false);
  std::thread handler([&] {
    for (int i = 1; i <= nbcodes; i++) queuekey(i);
    done = true;
  });
  std::vector<int> seen;
  for (;;) {
    const bool finished = done;
    while (keywaiting()) seen.push_back(takekey());
    if (finished) break;
  }
  handler.join();
  ASSERT_FALSE(seen.empty());
  for (size_t i = 1; i < seen.size(); i++) ASSERT_LT(seen[i - 1], seen[i]) << i;
}

TEST(KeyQueue, KeepsAFullQueueAndDropsWhatComesAfter) {
  drain();
  for (unsigned i = 0; i < KEYQUEUESIZE + 10; i++)
    EXPECT_EQ(queuekey(0x4B20 + static_cast<int>(i)), 0);
  unsigned taken = 0;
  while (keywaiting()) {
    EXPECT_EQ(takekey(), 0x4B20 + static_cast<int>(taken));
    taken++;
  }
  EXPECT_EQ(taken, KEYQUEUESIZE);
  EXPECT_FALSE(keywaiting());
}

bool isq(int keycode) { return (keycode & 0xFF) == 'q'; }

// The quit key is noted as it arrives, behind other codes or after the queue has filled, while
// every other code leaves the note alone. The note is never cleared: this test runs last.
TEST(KeyQueue, NotesAQuitKeyBehindOthersAndPastAFullQueue) {
  drain();
  installkeyqueue(isq);
  for (unsigned i = 0; i < KEYQUEUESIZE; i++) queuekey(0x2136);
  EXPECT_FALSE(quitkeytyped()) << "no quit key among the turns";
  queuekey(0x1171);  // dropped: the queue is full
  EXPECT_TRUE(quitkeytyped());
  EXPECT_EQ(takekey(), 0x2136) << "the queue itself is unchanged";
  drain();
  EXPECT_TRUE(quitkeytyped()) << "taking the other codes leaves the note";
}

}  // namespace
