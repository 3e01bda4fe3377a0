#pragma once
// Identity of a thread that outlives it, so that a per-thread storage can recognise
// the calling thread and tell whether a thread has ended.
#include <atomic>
#include <memory>

namespace platform {

class TEtatThread {
 public:
  bool EstTermine() const { return termine_.load(std::memory_order_acquire); }
  void MarquerTermine() { termine_.store(true, std::memory_order_release); }

 private:
  std::atomic<bool> termine_{false};
};

using TIdentiteThread = std::shared_ptr<TEtatThread>;

// The calling thread's identity; it is marked ended when the thread exits.
const TIdentiteThread& ThreadCourant();

}  // namespace platform
