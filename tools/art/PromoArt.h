// The store art of the sample cross-promotion catalogue: icons and promotional pictures of the
// studio's other games, drawn by file name, and the check that a catalogue's pictures are there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Fonts.h"

namespace Glimora::Art {

struct PromoPicture {
    std::string file;  // the name in the catalogue's folder; see IsPngName for the format
    std::function<Canvas()> draw;
};

// Every picture the art can draw, each app's icon before its thumbnail.
std::vector<PromoPicture> PromoPictures(const FontSet& fonts);

// The file names of the images a catalogue document names, in document order: the last
// "/"-separated segment of every icon and of every thumbnail that is not empty. What is wrong
// with the document goes to `problems`, one line each.
std::vector<std::string> CatalogueImages(const std::string& documentText, std::vector<std::string>& problems);

// The game keeps a downloaded image as PNG when its lower-cased name contains "png" and as JPEG
// otherwise; the pictures are written the same way so that what is served is what is kept.
bool IsPngName(const std::string& name);

// Opaque 8-bit RGB; transparent parts come out white.
bool WriteJpeg(const Canvas& canvas, const std::filesystem::path& file, int quality);

// Draws the named pictures into `folder`. A name the art has no drawing for is a problem.
// Returns the problems met (none on success).
std::vector<std::string> DrawPromoPictures(const std::vector<std::string>& names, const FontSet& fonts,
                                           const std::filesystem::path& folder);

// Every <assetsDir>/promo/<game>/showing.json must read as a catalogue, and every image it names
// must lie beside it, decode in the format its name implies and show something.
std::vector<std::string> CheckPromoPictures(const std::filesystem::path& assetsDir);

}  // namespace Glimora::Art
