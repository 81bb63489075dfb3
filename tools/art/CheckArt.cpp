// glimora-art-check: checks the generated sprites against their manifest, and the pictures every
// cross-promotion catalogue under ASSETS_DIR/promo names, and that no two level pictures look
// near-identical.
//
//   glimora-art-check ASSETS_DIR
//
// Prints the two most alike level pictures, then each problem on a line, and exits 1 when there
// is any problem.
#include <cstdio>

#include "ArtCheck.h"
#include "PromoArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimora-art-check ASSETS_DIR\n");
        return 2;
    }
    std::vector<std::string> problems = Glimora::Art::CheckSprites(argv[1]);
    for (std::string& problem : Glimora::Art::CheckPromoPictures(argv[1])) problems.push_back(std::move(problem));
    Glimora::Art::LikenessReport levels = Glimora::Art::CompareGroupPictures(argv[1], "level");
    if (!levels.first.empty())
        std::printf("closest level pictures: %s and %s, %.1f apart (near-identical under %.1f)\n", levels.first.c_str(),
                    levels.second.c_str(), levels.distance, Glimora::Art::kNearIdenticalDistance);
    for (std::string& problem : levels.problems) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
