/*
 * Runs one worker over a queue guarded by mutex_: add() wakes it, and it reports through idle_
 * when nothing is queued or in hand.
 */
#include "platform/audio/background_decoder.h"

#include <utility>

namespace engine::audio {

BackgroundDecoder::BackgroundDecoder() : worker_([this] { run(); }) {}

BackgroundDecoder::~BackgroundDecoder() {
    {
        // The lock must be released before join(), because the worker takes it to see stopping_.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundDecoder::add(ClipPtr clip) {
    if (!clip || clip->decoded()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(clip));
    }
    wake_.notify_one();
}

void BackgroundDecoder::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        ClipPtr clip = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so wait_idle() cannot take an empty queue for
        // finished work while a clip is decoding.
        busy_ = true;
        lock.unlock();
        clip->samples();
        clip.reset();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::audio
