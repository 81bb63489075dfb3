// glimora-art-check: checks the generated sprites against their manifest, and the pictures every
// cross-promotion catalogue under ASSETS_DIR/promo names.
//
//   glimora-art-check ASSETS_DIR
//
// Prints each problem on a line and exits 1 when there is any.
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
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
