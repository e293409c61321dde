#include "host/orderedPieces.h"

OrderedPieces::OrderedPieces(int threads, size_t window, size_t pieceBytes) : slots_(window < 1 ? 1 : window) {
  for (Slot& slot : slots_) slot.text.Reserve(pieceBytes);
  for (int t = 0; t < threads; ++t) {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, &OrderedPieces::Worker, this) != 0) break;  // the others carry on
    threads_.push_back(thread);
  }
}

OrderedPieces::~OrderedPieces() { Stop(); }

void OrderedPieces::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    room_.notify_all();
  }
  for (pthread_t thread : threads_) pthread_join(thread, nullptr);
  threads_.clear();
}

bool OrderedPieces::Run(size_t count, const Format& format, const Put& put) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    format_ = &format;
    count_ = count;
    room_.notify_all();
  }
  std::vector<const ObjText*> batch;
  batch.reserve(slots_.size());
  bool ok = true;
  for (size_t k = 0; k < count && ok; k += batch.size()) {
    batch.clear();
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The next piece is waited for; the ones after it go along when they are ready, or when this
      // thread can format them now.
      for (size_t j = k; j < count && j < k + slots_.size(); ++j) {
        const Slot& slot = slots_[j % slots_.size()];
        if (j == k) {
          while (slot.ready != j)
            if (!FormatNext(lock)) done_.wait(lock);
        } else {
          while (slot.ready != j && FormatNext(lock)) {
          }
          if (slot.ready != j) break;
        }
        batch.push_back(&slot.text);
      }
    }
    ok = put(batch);
    std::lock_guard<std::mutex> lock(mutex_);
    handed_ = k + batch.size();  // the slots are free for the pieces a window ahead
    if (ok) room_.notify_all();
  }
  Stop();
  return ok;
}

void* OrderedPieces::Worker(void* self) {
  OrderedPieces& run = *static_cast<OrderedPieces*>(self);
  std::unique_lock<std::mutex> lock(run.mutex_);
  while (!run.stop_)
    if (!run.FormatNext(lock)) run.room_.wait(lock);
  return nullptr;
}

bool OrderedPieces::FormatNext(std::unique_lock<std::mutex>& lock) {
  if (stop_ || claimed_ >= count_ || claimed_ >= handed_ + slots_.size()) return false;
  const size_t i = claimed_++;
  Slot& slot = slots_[i % slots_.size()];
  lock.unlock();
  slot.text.Clear();
  (*format_)(i, slot.text);
  lock.lock();
  slot.ready = i;
  if (i == handed_) done_.notify_one();  // the piece the calling thread waits for
  return true;
}
