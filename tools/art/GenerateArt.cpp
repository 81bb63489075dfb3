// glimora-art: draws every sprite of the game and writes the manifest that names them, or draws
// the store art of a cross-promotion catalogue.
//
//   glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --out ASSETS_DIR
//   glimora-art --promo CATALOGUE_JSON --fonts DEJAVU_DIR --out FOLDER
//   glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --contact-sheet SHEET_PNG
//   glimora-art --icons FOLDER --fonts DEJAVU_DIR
//
// The first writes ASSETS_DIR/sprites/<group>/<id>.png and ASSETS_DIR/sprites/manifest.json; the
// second draws the icons and thumbnails a cross-promotion catalogue names into FOLDER, under the
// last "/" segment of each path; the third draws every level picture, labelled, into one PNG to look
// at; the fourth draws the game's own icon at every size a desktop asks for into FOLDER
// (glimora-word-<size>.png). The same inputs give the same bytes. Problems go to standard
// error with exit code 1; bad usage is 2.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "ArtBook.h"
#include "StageArt.h"
#include "PromoArt.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --out ASSETS_DIR\n"
                 "       glimora-art --promo CATALOGUE_JSON --fonts DEJAVU_DIR --out FOLDER\n"
                 "       glimora-art --content STAGEDATA_JSON --fonts DEJAVU_DIR --contact-sheet SHEET_PNG\n"
                 "       glimora-art --icons FOLDER --fonts DEJAVU_DIR\n");
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "glimora-art: %s\n", why.c_str());
    return 1;
}

// Every problem on a line of its own; the exit code.
int Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::fprintf(stderr, "glimora-art: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

int DrawPromo(const std::string& catalogueFile, const std::string& fontsDir, const std::string& outDir) {
    std::ifstream in(catalogueFile, std::ios::binary);
    if (!in) return Fail("cannot read " + catalogueFile);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    const std::vector<std::string> names = Glimora::Art::CatalogueImages(text.str(), problems);
    for (std::string& problem : problems) problem = catalogueFile + ": " + problem;
    if (!problems.empty()) return Report(problems);
    std::string error;
    const auto fonts = Glimora::Art::FontSet::Load(fontsDir, &error);
    if (!fonts) return Fail(error);
    return Report(Glimora::Art::DrawPromoPictures(names, *fonts, outDir));
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentFile, promoFile, fontsDir, outDir, sheetFile, iconsDir;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--content")
            contentFile = argv[++i];
        else if (option == "--promo")
            promoFile = argv[++i];
        else if (option == "--fonts")
            fontsDir = argv[++i];
        else if (option == "--out")
            outDir = argv[++i];
        else if (option == "--contact-sheet")
            sheetFile = argv[++i];
        else if (option == "--icons")
            iconsDir = argv[++i];
        else
            return Usage();
    }
    if (!iconsDir.empty()) {
        if (fontsDir.empty() || !contentFile.empty() || !promoFile.empty() || !outDir.empty() || !sheetFile.empty())
            return Usage();
        std::string error;
        const auto fonts = Glimora::Art::FontSet::Load(fontsDir, &error);
        if (!fonts) return Fail(error);
        return Report(Glimora::Art::DrawAppIcons(*fonts, iconsDir));
    }
    if (contentFile.empty() == promoFile.empty() || fontsDir.empty() || outDir.empty() == sheetFile.empty() ||
        (!sheetFile.empty() && contentFile.empty()))
        return Usage();
    if (!promoFile.empty()) return DrawPromo(promoFile, fontsDir, outDir);

    std::ifstream in(contentFile);
    if (!in) return Fail("cannot read " + contentFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto content = Glimora::Art::ReadContent(text.str(), &error);
    if (!content) return Fail(contentFile + ": " + error);
    const auto fonts = Glimora::Art::FontSet::Load(fontsDir, &error);
    if (!fonts) return Fail(error);

    if (!sheetFile.empty()) {
        if (!Glimora::Art::LevelContactSheet(*content, *fonts).WritePng(sheetFile))
            return Fail("cannot write " + sheetFile);
        return 0;
    }
    const std::vector<std::string> problems =
        Glimora::Art::DrawAllSprites(*content, *fonts, std::filesystem::path(outDir) / "sprites");
    for (const std::string& problem : problems) std::fprintf(stderr, "glimora-art: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
