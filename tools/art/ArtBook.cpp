/*
 * Gathers the sprite jobs of interface, letters, banners and stages into one ordered list, draws
 * them and records the results in manifest.json. A run clears the old manifest, refuses duplicate
 * names, writes the pictures, and only then puts a new manifest in place, so a run that stops
 * early leaves the folder without one.
 */
#include "ArtBook.h"

#include <fstream>
#include <set>

#include "InterfaceArt.h"
#include "StageArt.h"
#include "TextArt.h"

namespace Glimora::Art {

std::vector<SpriteJob> AllSpriteJobs(const ContentInfo& content, const FontSet& fonts) {
    std::vector<SpriteJob> jobs = InterfaceJobs(fonts);
    // Elements of an initializer list are const, so the loop takes each vector by value; the moves
    // then empty that copy.
    for (std::vector<SpriteJob> more :
         {LetterJobs(fonts, content.alphabet), BannerJobs(fonts), StageJobs(content, fonts)})
        jobs.insert(jobs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return jobs;
}

std::vector<std::string> DrawAllSprites(const ContentInfo& content, const FontSet& fonts,
                                        const std::filesystem::path& spritesDir) {
    const std::filesystem::path manifestPath = spritesDir / "manifest.json";
    std::error_code ignored;
    std::filesystem::remove(manifestPath, ignored);

    const std::vector<SpriteJob> jobs = AllSpriteJobs(content, fonts);
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const SpriteJob& job : jobs)
        if (!names.insert(job.group + "/" + job.id).second)
            problems.push_back("two sprites are named " + job.group + "/" + job.id);
    if (!problems.empty()) return problems;

    const std::vector<WrittenSprite> written = WriteSprites(jobs, spritesDir, problems);
    if (!problems.empty()) return problems;

    // Written under another name and renamed, so manifest.json never holds half-written text. The
    // block closes the stream before the rename.
    const std::filesystem::path partial = spritesDir / "manifest.json.partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << Manifest(written).dump(1, '\t') << '\n';
        if (!out) return {"cannot write " + partial.string()};
    }
    std::error_code error;
    std::filesystem::rename(partial, manifestPath, error);
    if (error) return {"cannot write " + manifestPath.string() + ": " + error.message()};
    return {};
}

}  // namespace Glimora::Art
