#include "AppIcon.h"

#include <cmath>
#include <numbers>
#include <system_error>

namespace Glimora::Art {

Canvas AppIcon(const FontSet& fonts, int size) {
    Canvas icon(size, size);
    // Laid out on a 512-unit square, so that every size shows the same picture.
    const float unit = static_cast<float>(size) / 512.f;
    const Vec2 centre = icon.Centre();
    const auto at = [&](float x, float y) { return Vec2{x * unit, y * unit}; };

    // The tile, with a soft shadow under it; a margin is left, as icon themes expect.
    const Shape tile = RoundRect(centre, at(212, 212), 96 * unit);
    icon.Fill(Move(tile, at(0, 10)), Hex(0x140c38, 0.45f), 1.f, std::max(1.f, 18 * unit));
    icon.Fill(tile, Vertical(centre.y - 212 * unit, centre.y + 212 * unit, Hex(0x7a5cff), Hex(0x2e2a8c)));
    icon.Fill(Outline(tile, 3 * unit), Hex(0xffffff, 0.18f));

    // The wheel.
    const Vec2 hub = at(256, 276);
    const float wheelRadius = 150 * unit;
    icon.Fill(Circle(hub + at(0, 6), wheelRadius), Hex(0x140c38, 0.35f), 1.f, std::max(1.f, 10 * unit));
    icon.Fill(Circle(hub, wheelRadius), Radial(hub, wheelRadius, {{0.f, Hex(0xfffaf0)}, {1.f, Hex(0xf1e6cf)}}));

    // Three letters round the wheel, W-O-R swiped in order: the path under them, the chosen
    // letters on orange discs.
    const char32_t letters[] = {U'W', U'O', U'R'};
    const float angles[] = {-90.f, 150.f, 30.f};  // degrees, 0 to the right, y down
    std::vector<Vec2> stops;
    for (const float angle : angles) {
        const float radians = angle * std::numbers::pi_v<float> / 180.f;
        stops.push_back(hub + Vec2{std::cos(radians), std::sin(radians)} * (88 * unit));
    }
    icon.Fill(Polyline(stops, 16 * unit), Hex(0xff9a3c));
    for (std::size_t i = 0; i < stops.size(); ++i) {
        icon.Fill(Circle(stops[i], 52 * unit), Hex(0xff8a2a));
        icon.Fill(Circle(stops[i] - at(0, 4), 46 * unit), Hex(0xffa64d));
        TextLayout layout;
        layout.capHeight = 54 * unit, layout.reach = std::max(2.f, 8 * unit);
        icon.Fill(TextShape(*fonts.bold, std::u32string(1, letters[i]), stops[i], layout), Hex(0xffffff));
    }
    return icon;
}

std::vector<std::string> DrawAppIcons(const FontSet& fonts, const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {"cannot create " + folder.string() + ": " + ec.message()};
    for (const int size : kAppIconSizes) {
        const std::filesystem::path file = folder / ("glimora-word-" + std::to_string(size) + ".png");
        if (!AppIcon(fonts, size).WritePng(file)) problems.push_back("cannot write " + file.string());
    }
    return problems;
}

}  // namespace Glimora::Art
