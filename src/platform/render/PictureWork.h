// Decoding and resizing pictures on a few worker threads and handing them back on the frame
// thread, so that no frame waits for a whole screen's pictures: a renderer asks each frame for
// what it draws and gets it once it is made.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/SpriteStore.h"
#include "platform/tasks/BackgroundWorker.h"

namespace Platform {

class PictureWork {
public:
    enum class State { Ready, Pending, Failed };

    // Threads: how many workers (made when first needed); 0 does every job at once on the caller.
    explicit PictureWork(const SpriteStore& sprites, unsigned threads = DefaultThreads());
    // Jobs under way end first; their results are dropped.
    ~PictureWork();
    PictureWork(const PictureWork&) = delete;
    PictureWork& operator=(const PictureWork&) = delete;

    // A few threads, leaving the frame thread a core of its own.
    static unsigned DefaultThreads();

    // Ready: the store holds the pixels. Pending: their decoding is queued (the first time it is
    // asked for) or under way. Failed: no such image, or it cannot be read or decoded.
    State Decode(int textureId);
    // Queues the image's resizing to width x height with its alpha weighting (greyed when asked),
    // unless it is queued already; the image is decoded first, so a first ask may only queue that
    // (false then, and the resize is asked for again later).
    bool QueueResize(int textureId, bool greyscale, int width, int height);
    // The resized image once it is made, handed out once; none while it is queued or under way,
    // or when it was never asked for or could not be made.
    std::shared_ptr<const ImageData> TakeResized(int textureId, bool greyscale, int width, int height);
    // Whether a resize of that image to that size is queued or under way.
    bool IsResizing(int textureId, bool greyscale, int width, int height) const;

    // Finished decodes go into the store. Once a frame, on the frame thread.
    void Collect();
    // Waits for every queued job, then collects.
    void Finish();
    bool Busy() const { return !m_decodes.empty() || !m_resizes.empty(); }

private:
    struct Decoding {
        std::shared_ptr<const BackgroundJob> job;
        std::shared_ptr<ImageDecodeResult> result;
    };
    struct Resizing {
        std::shared_ptr<const BackgroundJob> job;
        std::shared_ptr<ImageData> result;
    };
    static std::uint64_t ResizeKey(int textureId, bool greyscale, int width, int height);
    std::shared_ptr<const BackgroundJob> Queue(std::function<void()> work);

    const SpriteStore& m_sprites;
    unsigned m_threads;
    std::vector<std::unique_ptr<BackgroundWorker>> m_workers;
    std::size_t m_nextWorker = 0;
    std::unordered_map<int, Decoding> m_decodes;
    std::unordered_map<std::uint64_t, Resizing> m_resizes;
};

// Greys straight RGBA pixels in place, by their luma.
void Greyscale(std::vector<std::uint8_t>& rgba);

}  // namespace Platform
