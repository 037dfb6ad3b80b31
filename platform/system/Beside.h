// Work started on a thread beside the caller, as std::async with
// std::launch::async starts it, on a CPU other than the caller's.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace sys {

// Keeps thread t off the CPU the calling thread runs on, where the caller
// may run on another: the kernel may otherwise queue a new thread behind
// its maker and leave another CPU idle, and the two then take turns on one
// CPU. What t starts inherits this. Anything the kernel refuses leaves t
// where it may run.
void KeepOffCallersCpu(std::thread& t);

// The result of f worked out on a thread of its own that keeps off the
// maker's CPU (KeepOffCallersCpu). Like the future of std::async: get()
// gives the result or throws what f threw, and destruction (or assignment
// over it) waits for the thread. Start throws std::system_error when no
// thread can be made.
template <class T>
class Beside {
 public:
  Beside() = default;
  Beside(Beside&&) noexcept = default;
  Beside& operator=(Beside&& o) noexcept {
    if (this != &o) {
      Join();
      future_ = std::move(o.future_);
      thread_ = std::move(o.thread_);
    }
    return *this;
  }
  ~Beside() { Join(); }

  template <class F>
  static Beside Start(F f) {
    std::packaged_task<T()> task(std::move(f));
    Beside b;
    b.future_ = task.get_future();
    // The work waits until its CPUs are set: a thread that runs at once on
    // another CPU would otherwise start its own threads with the maker's.
    auto placed = std::make_shared<std::atomic<bool>>(false);
    b.thread_ = std::thread([task = std::move(task), placed]() mutable {
      placed->wait(false);
      task();
    });
    KeepOffCallersCpu(b.thread_);
    placed->store(true);
    placed->notify_one();
    return b;
  }

  bool valid() const noexcept { return future_.valid(); }
  void wait() const { future_.wait(); }
  T get() { return future_.get(); }

 private:
  void Join() noexcept {
    if (thread_.joinable()) thread_.join();
  }
  std::future<T> future_;
  std::thread thread_;
};

template <class F>
Beside<std::invoke_result_t<F>> StartBeside(F f) {
  return Beside<std::invoke_result_t<F>>::Start(std::move(f));
}

}  // namespace sys
