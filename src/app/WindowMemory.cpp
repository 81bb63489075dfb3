/*
 * Keeps the window's size and full-screen flag in a file in the data directory. Load checks the
 * size against the given limits and repairs the file if anything had to be dropped; without a data
 * directory neither method touches a file.
 */
#include "app/WindowMemory.h"

#include <string>
#include <vector>

namespace Glimora::App {

std::optional<Platform::WindowState> WindowMemory::Load(int minSide, int maxSide) {
    if (m_storage.DataDirectory().empty()) return std::nullopt;
    const std::filesystem::path path = m_storage.PathOf(kFileName);
    auto loaded = m_serializer.LoadRecord<WindowData>(path, kMaxFileBytes);
    if (!loaded.record) return std::nullopt;
    WindowData data = *loaded.record;
    std::vector<std::string> dropped = loaded.dropped;
    // Both 0: no size was kept (the window opens at its default size).
    if (data.Width != 0 || data.Height != 0) {
        for (const auto& [name, side] : {std::pair("Width", data.Width), std::pair("Height", data.Height)})
            if (side < minSide || side > maxSide)
                dropped.push_back(std::string(name) + " " + std::to_string(side) + " is outside " +
                                  std::to_string(minSide) + " to " + std::to_string(maxSide));
        // One bad side clears both: with a minSide of 100, 800 by 5 becomes 0 by 0, while the
        // full-screen flag is kept.
        if (data.Width < minSide || data.Width > maxSide || data.Height < minSide || data.Height > maxSide)
            data.Width = data.Height = 0;
    }
    // The corrected record is written only if KeepAside reports success; otherwise the file is not
    // overwritten here.
    if (!dropped.empty() && m_serializer.KeepAside(path, dropped)) m_serializer.Save(data, path, false);
    return Platform::WindowState{data.Width, data.Height, data.Fullscreen};
}

void WindowMemory::Save(const Platform::WindowState& state) {
    if (m_storage.DataDirectory().empty()) return;
    m_serializer.Save(WindowData{state.width, state.height, state.fullscreen}, m_storage.PathOf(kFileName), false);
}

}  // namespace Glimora::App
