// glimora-art: draws every sprite of the game and writes the manifest that names them.
//
//   glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --out ASSETS_DIR
//
// Writes ASSETS_DIR/sprites/<group>/<id>.png and ASSETS_DIR/sprites/manifest.json. The same
// inputs give the same bytes. Problems go to standard error with exit code 1; bad usage is 2.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ArtBook.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --out ASSETS_DIR\n");
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "glimora-art: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentFile, fontsDir, outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--content")
            contentFile = argv[++i];
        else if (option == "--fonts")
            fontsDir = argv[++i];
        else if (option == "--out")
            outDir = argv[++i];
        else
            return Usage();
    }
    if (contentFile.empty() || fontsDir.empty() || outDir.empty()) return Usage();

    std::ifstream in(contentFile);
    if (!in) return Fail("cannot read " + contentFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto content = Glimora::Art::ReadContent(text.str(), &error);
    if (!content) return Fail(contentFile + ": " + error);
    const auto fonts = Glimora::Art::FontSet::Load(fontsDir, &error);
    if (!fonts) return Fail(error);

    const std::vector<std::string> problems =
        Glimora::Art::DrawAllSprites(*content, *fonts, std::filesystem::path(outDir) / "sprites");
    for (const std::string& problem : problems) std::fprintf(stderr, "glimora-art: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
