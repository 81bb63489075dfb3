/*
 * Runs picture decodes and resizes on background workers and keeps each queued one in a map, by
 * texture id or by a packed resize key. A job writes only into a result it shares with its map
 * entry, and that result is read only after the job reports finished. Decoded pixels enter the
 * sprite store in Collect, and a resize can only be queued once they are there, so its caller asks
 * again over several frames. The maps have no lock: the methods belong on one thread.
 */
#include "platform/render/PictureWork.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Platform {

namespace {

constexpr unsigned kMostThreads = 4;

}  // namespace

void Greyscale(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The weights add up to 256, so the shift by 8 keeps white at 255; pure red gives 255 * 77
        // >> 8 = 76. Alpha stays as it is.
        const auto y = static_cast<std::uint8_t>((rgba[i] * 77 + rgba[i + 1] * 150 + rgba[i + 2] * 29) >> 8);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = y;
    }
}

unsigned PictureWork::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count is reported as 0 and gives one worker; 8 cores give 7, cut to 4.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostThreads);
}

PictureWork::PictureWork(const SpriteStore& sprites, unsigned threads) : m_sprites(sprites), m_threads(threads) {}

PictureWork::~PictureWork() {
    // The workers end (their jobs write only into results this object shares with them) before
    // the results go.
    m_workers.clear();
}

// Id in the top 32 bits, then 15 bits of width, 16 of height and the grey flag in bit 0. Keys stay
// distinct only for widths up to 32767 and heights up to 65535.
std::uint64_t PictureWork::ResizeKey(int textureId, bool greyscale, int width, int height) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(textureId)) << 32 |
           static_cast<std::uint64_t>(width & 0x7fff) << 17 | static_cast<std::uint64_t>(height & 0xffff) << 1 |
           (greyscale ? 1u : 0u);
}

std::shared_ptr<const BackgroundJob> PictureWork::Queue(std::function<void()> work) {
    if (m_threads == 0) {
        work();
        return nullptr;  // done already
    }
    // Each job gets a new worker until the limit is reached; after that they take turns, whatever
    // their load.
    if (m_workers.size() < m_threads) {
        m_workers.push_back(std::make_unique<BackgroundWorker>());
        return m_workers.back()->Run(std::move(work));
    }
    m_nextWorker = (m_nextWorker + 1) % m_workers.size();
    return m_workers[m_nextWorker]->Run(std::move(work));
}

PictureWork::State PictureWork::Decode(int textureId) {
    if (m_sprites.IsDecoded(textureId)) return State::Ready;
    if (m_decodes.count(textureId) != 0) return State::Pending;
    std::optional<ImageDecodeJob> job = m_sprites.DecodeJob(textureId);
    if (!job) return State::Failed;
    auto result = std::make_shared<ImageDecodeResult>();
    auto queued = Queue([result, job = std::move(*job)] { *result = SpriteStore::RunDecodeJob(job); });
    // No handle means the job already ran here, so its result is stored at once. Entries in
    // m_decodes therefore have a job, which Collect and Finish rely on.
    if (!queued) {
        m_sprites.FinishDecode(textureId, std::move(*result));
        return m_sprites.IsDecoded(textureId) ? State::Ready : State::Failed;
    }
    m_decodes.emplace(textureId, Decoding{std::move(queued), std::move(result)});
    return State::Pending;
}

bool PictureWork::IsResizing(int textureId, bool greyscale, int width, int height) const {
    return m_resizes.count(ResizeKey(textureId, greyscale, width, height)) != 0;
}

bool PictureWork::QueueResize(int textureId, bool greyscale, int width, int height) {
    const std::uint64_t key = ResizeKey(textureId, greyscale, width, height);
    if (m_resizes.count(key) != 0) return true;
    if (width <= 0 || height <= 0 || Decode(textureId) != State::Ready) return false;
    std::shared_ptr<const ImageData> source = m_sprites.DecodedImage(textureId);
    auto result = std::make_shared<ImageData>();
    // The job holds its own reference to the source pixels. If the resize fails, the result stays
    // empty, which TakeResized reads as failure.
    auto queued = Queue([result, source, greyscale, width, height] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        // Resized with the alpha weighting, so transparent edges do not darken.
        if (!stbir_resize_uint8_srgb(source->rgba.data(), source->width, source->height, 0, pixels.data(), width, height,
                                     0, 4, 3, 0))
            return;
        if (greyscale) Greyscale(pixels);
        *result = ImageData{width, height, std::move(pixels)};
    });
    // Kept even without a job, so that TakeResized finds a resize that was made at once.
    m_resizes.emplace(key, Resizing{std::move(queued), std::move(result)});
    return true;
}

std::shared_ptr<const ImageData> PictureWork::TakeResized(int textureId, bool greyscale, int width, int height) {
    const auto it = m_resizes.find(ResizeKey(textureId, greyscale, width, height));
    if (it == m_resizes.end() || (it->second.job && !it->second.job->IsFinished())) return nullptr;
    std::shared_ptr<ImageData> made = std::move(it->second.result);
    // Erased on failure too, so the same resize can be queued again.
    m_resizes.erase(it);
    if (made->rgba.empty()) return nullptr;
    return made;
}

void PictureWork::Collect() {
    for (auto it = m_decodes.begin(); it != m_decodes.end();) {
        if (!it->second.job->IsFinished()) {
            ++it;
            continue;
        }
        m_sprites.FinishDecode(it->first, std::move(*it->second.result));
        it = m_decodes.erase(it);
    }
}

// Finished resizes stay in their map until taken, so Busy can still be true afterwards.
void PictureWork::Finish() {
    const auto allFinished = [this] {
        for (const auto& [id, decoding] : m_decodes)
            if (!decoding.job->IsFinished()) return false;
        for (const auto& [key, resizing] : m_resizes)
            if (resizing.job && !resizing.job->IsFinished()) return false;
        return true;
    };
    while (!allFinished()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    Collect();
}

}  // namespace Platform
