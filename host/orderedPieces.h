#pragma once
// Work cut into pieces whose results must go out in order: a few threads format pieces ahead while
// the calling thread hands them out one after the other (and formats too whenever the next one is
// not ready). At most `window` pieces are held at a time, so the memory stays that of a few pieces
// however many there are.
//
// The threads start with the object and wait for Run, so that their start-up overlaps whatever the
// caller does in between.
#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "host/objtext.h"

class OrderedPieces {
 public:
  using Format = std::function<void(size_t i, ObjText& text)>;
  using Put = std::function<bool(std::span<const ObjText* const> texts)>;

  // Starts up to `threads` threads besides the calling one (fewer when the system refuses some).
  // Each of the window's texts gets room for `pieceBytes` up front.
  OrderedPieces(int threads, size_t window, size_t pieceBytes);
  // Stops and joins the threads.
  ~OrderedPieces();
  OrderedPieces(const OrderedPieces&) = delete;
  OrderedPieces& operator=(const OrderedPieces&) = delete;

  // Fills each text (empty on entry) with piece i by format, on any thread, each piece once, and
  // hands the texts in order to put on the calling thread: the next piece together with those
  // after it that are ready (on the calling thread alone, the window's worth). True when every
  // piece went out; put's false stops the rest. Once per object.
  bool Run(size_t count, const Format& format, const Put& put);

 private:
  struct Slot {
    ObjText text;
    size_t ready = static_cast<size_t>(-1);  // the piece the text holds once it is complete
  };

  static void* Worker(void* self);
  // Claims and formats the next piece when its slot is free; false when there is none to take.
  // Holds the lock on entry and on return, not while formatting.
  bool FormatNext(std::unique_lock<std::mutex>& lock);
  void Stop();

  std::vector<pthread_t> threads_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable done_;  // a piece is complete: the calling thread waits on it
  std::condition_variable room_;  // a piece can be taken, or the run stops: the threads wait on it
  const Format* format_ = nullptr;  // set while Run runs
  size_t count_ = 0;
  size_t claimed_ = 0;  // pieces taken by a formatter
  size_t handed_ = 0;   // pieces handed out
  bool stop_ = false;
};
