/*
 * Draws a list of sprite jobs on several threads, writes each as a PNG and describes the written
 * files as JSON. WriteSprites makes the folders and fixes the encoder settings before handing job
 * indices to InParallel. The workers fill slots of their own, gathered in job order once all have
 * finished. Manifest is given that list, in which a sprite that could not be written has no entry.
 */
#include "SpriteJobs.h"

#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace Glimora::Art {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Each next++ gives out an index once, so a thread with a slow job holds up no other. An index
    // at or past count ends the loop; a count of 0 runs nothing.
    std::atomic<std::size_t> next{0};
    auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp then leaves the
    // calling thread to do all the work.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    // Starts at 1 because the caller works too: 8 threads means 7 in the pool.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(take);
    take();
    for (std::thread& t : pool) t.join();
}

std::vector<WrittenSprite> WriteSprites(const std::vector<SpriteJob>& jobs, const std::filesystem::path& spritesDir,
                                        std::vector<std::string>& problems) {
    // One slot per job, touched by one thread, so no lock is needed.
    std::vector<std::optional<WrittenSprite>> results(jobs.size());
    std::vector<std::string> failures(jobs.size());
    for (const SpriteJob& job : jobs) {
        std::error_code error;
        std::filesystem::create_directories(spritesDir / job.group, error);
    }
    // The encoder's settings are shared by all threads, so they are fixed before any start.
    // Unfiltered rows compress a little worse but encode in half the time.
    stbi_write_png_compression_level = 8;
    stbi_write_force_png_filter = 0;
    // Each picture depends only on its own job, so the order the threads take them in does not
    // change a single byte.
    InParallel(jobs.size(), [&](std::size_t i) {
        const SpriteJob& job = jobs[i];
        const Canvas canvas = job.draw();
        const std::string file = job.group + "/" + job.id + ".png";
        if (!canvas.WritePng(spritesDir / file)) {
            failures[i] = "cannot write " + (spritesDir / file).string();
            return;
        }
        results[i] = WrittenSprite{job.group, job.id, file, canvas.Width(), canvas.Height(), job.border};
    });

    std::vector<WrittenSprite> written;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (results[i]) written.push_back(*results[i]);
        if (!failures[i].empty()) problems.push_back(failures[i]);
    }
    return written;
}

nlohmann::ordered_json Manifest(const std::vector<WrittenSprite>& sprites) {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    std::vector<std::string> order;
    for (const WrittenSprite& sprite : sprites) {
        auto at = std::find(order.begin(), order.end(), sprite.group);
        if (at == order.end()) {
            order.push_back(sprite.group);
            groups.push_back({{"id", sprite.group}, {"sprites", nlohmann::ordered_json::array()}});
            // push_back may have moved the strings, so the iterator is taken afresh. Its offset
            // also indexes groups, which grows in step with order.
            at = order.end() - 1;
        }
        nlohmann::ordered_json entry = {{"id", sprite.id}, {"file", sprite.file}, {"width", sprite.width}, {"height", sprite.height}};
        if (sprite.border != std::array<int, 4>{}) entry["border"] = sprite.border;
        groups[static_cast<std::size_t>(at - order.begin())]["sprites"].push_back(std::move(entry));
    }
    return {{"groups", groups}};
}

}  // namespace Glimora::Art
