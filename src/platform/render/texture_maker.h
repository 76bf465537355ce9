// Makes named textures on a worker thread ahead of their first use: a level's
// pictures are generated while the rest of the level loads, and its first frame
// only uploads them. A texture asked for before its turn is made then by whoever
// asks first, so a name is never made twice and nothing waits on a queue.
#pragma once

#include "platform/render/prepared_texture.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::render {

/// A named texture made and prepared: a generated name (see generate_texture) or
/// "file:<path under assets>", with the options its kind needs. A name that makes
/// nothing gives a magenta texture, so the fault shows, and `error` says why.
struct MadeTexture {
    PreparedTexture texture;
    std::string error;
    bool on_worker = false;  ///< made by the worker (not by a caller that could not wait)
};
MadeTexture make_named_texture(const std::string& name);

class TextureMaker {
public:
    TextureMaker() = default;
    /// Stops after the texture being made, if any; the rest are dropped.
    ~TextureMaker();
    TextureMaker(const TextureMaker&) = delete;
    TextureMaker& operator=(const TextureMaker&) = delete;

    /// Queues `name` to be made (a name already queued is ignored). The worker
    /// starts with the first name.
    void queue(const std::string& name);
    bool queued(const std::string& name) const { return jobs_.count(name) != 0; }
    /// The texture of a queued name, taken out of the maker: waits while the
    /// worker makes it, or makes it here if its turn has not come. Nothing for a
    /// name never queued.
    std::optional<MadeTexture> take(const std::string& name);
    /// Every queued texture already made, taken out, in the order queued.
    std::vector<std::pair<std::string, MadeTexture>> take_finished();
    /// Waits until the worker has nothing left to make (tests, benchmarks).
    void wait_idle();

private:
    struct Job;
    void run();

    // Calls come from one thread (the renderer's); only the queue is shared.
    std::map<std::string, std::shared_ptr<Job>> jobs_;
    std::vector<std::string> order_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool busy_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::render
