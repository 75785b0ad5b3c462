// The key queue keeps every code in order across threads, and drops only past its size.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/keyqueue.h"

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
  for (unsigned i = 0; i < KEYQUEUESIZE + 10; i++) EXPECT_EQ(queuekey(0x4B20 + static_cast<int>(i)), 0);
  unsigned taken = 0;
  while (keywaiting()) {
    EXPECT_EQ(takekey(), 0x4B20 + static_cast<int>(taken));
    taken++;
  }
  EXPECT_EQ(taken, KEYQUEUESIZE);
  EXPECT_FALSE(keywaiting());
}

}  // namespace
