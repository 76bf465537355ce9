// Decodes clips on a worker thread, in the order they were handed over, so that
// a level loaded in a window has its sounds ready by the time they play, without
// the load or a frame waiting for them. A clip asked to play before its turn is
// decoded then by whoever asks first (Clip::samples decodes once, from any thread).
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/audio/clip.h"

namespace engine::audio {

class BackgroundDecoder {
public:
    BackgroundDecoder();
    /// Stops after the clip being decoded, if any; the rest stay deferred.
    ~BackgroundDecoder();
    BackgroundDecoder(const BackgroundDecoder&) = delete;
    BackgroundDecoder& operator=(const BackgroundDecoder&) = delete;

    /// Queues a clip that is not decoded yet (others are ignored).
    void add(ClipPtr clip);
    /// Waits until every queued clip is decoded (tests, benchmarks).
    void wait_idle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<ClipPtr> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::audio
