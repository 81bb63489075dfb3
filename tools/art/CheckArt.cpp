// glimora-art-check: checks the generated sprites against their manifest.
//
//   glimora-art-check ASSETS_DIR
//
// Prints each problem on a line and exits 1 when there is any.
#include <cstdio>

#include "ArtCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimora-art-check ASSETS_DIR\n");
        return 2;
    }
    const std::vector<std::string> problems = Glimora::Art::CheckSprites(argv[1]);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
