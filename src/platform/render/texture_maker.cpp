// The texture worker; see texture_maker.h.
#include "platform/render/texture_maker.h"

#include "platform/render/texture_gen.h"

#include <algorithm>
#include <atomic>

#include <malloc.h>

namespace engine::render {

MadeTexture make_named_texture(const std::string& name) {
    MadeTexture made;
    std::optional<TextureData> image;
    TextureOptions options;
    if (name.rfind("file:", 0) == 0) {
        const std::string rel = name.substr(5);
        // Only plain relative paths under assets/: no way out of the folder.
        if (rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos)
            made.error = "texture path \"" + rel + "\" must stay under assets/";
        else
            image = load_image(std::string(LONGSHOT_ASSETS_DIR) + "/" + rel, &made.error);
    } else {
        image = generate_texture(name, &made.error);
        if (name.rfind("sky_", 0) == 0 || name.rfind("icon_", 0) == 0 || name == "scope_overlay" ||
            name == "damage_flash")
            options.repeat = false;
    }
    if (!image) image = TextureData(2, 2, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    made.texture = prepare_texture(*image, options);
    return made;
}

namespace {
thread_local bool on_worker_thread = false;
}  // namespace

struct TextureMaker::Job {
    explicit Job(std::string n) : name(std::move(n)) {}
    // Made once, by the worker or by a caller that could not wait for its turn.
    void make() {
        std::call_once(once, [this] {
            result = make_named_texture(name);
            result.on_worker = on_worker_thread;
            done.store(true, std::memory_order_release);
        });
    }
    const std::string name;
    std::once_flag once;
    MadeTexture result;
    std::atomic<bool> done{false};
};

TextureMaker::~TextureMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    if (worker_.joinable()) worker_.join();
}

void TextureMaker::queue(const std::string& name) {
    if (name.empty() || jobs_.count(name)) return;
    auto job = std::make_shared<Job>(name);
    jobs_.emplace(name, job);
    order_.push_back(name);
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    // The worker ends when it runs out of work (its stack and heap go back with
    // it), and one starts again with the next name.
    if (!running_) {
        if (worker_.joinable()) worker_.join();
        running_ = true;
        worker_ = std::thread([this] { run(); });
    }
}

std::optional<MadeTexture> TextureMaker::take(const std::string& name) {
    auto it = jobs_.find(name);
    if (it == jobs_.end()) return std::nullopt;
    std::shared_ptr<Job> job = std::move(it->second);
    jobs_.erase(it);
    std::erase(order_, name);
    job->make();
    return std::move(job->result);
}

std::vector<std::pair<std::string, MadeTexture>> TextureMaker::take_finished() {
    std::vector<std::pair<std::string, MadeTexture>> out;
    if (order_.empty()) return out;  // every frame once a level's pictures are up
    std::vector<std::string> waiting;
    for (const std::string& name : order_) {
        auto it = jobs_.find(name);
        if (!it->second->done.load(std::memory_order_acquire)) {
            waiting.push_back(name);
            continue;
        }
        out.emplace_back(name, std::move(it->second->result));
        jobs_.erase(it);
    }
    order_ = std::move(waiting);
    return out;
}

void TextureMaker::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void TextureMaker::run() {
    on_worker_thread = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!stopping_ && !queue_.empty()) {
            std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            job->make();
            job.reset();
            lock.lock();
            busy_ = false;
        }
        if (stopping_) break;
        lock.unlock();
        // The pictures' working images were freed into this thread's own heap,
        // which glibc keeps for the next thread: hand its free pages back.
        malloc_trim(0);
        lock.lock();
        if (stopping_ || queue_.empty()) break;  // else a name came meanwhile
    }
    running_ = false;
    idle_.notify_all();
}

}  // namespace engine::render
