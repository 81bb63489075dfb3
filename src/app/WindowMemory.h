// The desktop window as the player left it, its size and whether it filled the screen, kept in the
// data directory for the next start.
#pragma once

#include <cstddef>
#include <optional>
#include <tuple>

#include "kestrum/serialization/JsonDataSerializer.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/Host.h"
#include "platform/serialization/JsonRecord.h"

namespace Glimora::App {

struct WindowData {
    int Width = 0;  // the window's own size, when it does not fill the screen; both 0: none kept
    int Height = 0;
    bool Fullscreen = false;
};

constexpr auto JsonFields(const WindowData*) {
    return std::tuple{Platform::JsonField("Width", &WindowData::Width), Platform::JsonField("Height", &WindowData::Height),
                      Platform::JsonField("Fullscreen", &WindowData::Fullscreen)};
}

class WindowMemory {
public:
    static constexpr const char* kFileName = "windowdata.txt";
    // The file holds a few dozen bytes; a larger one is not this file.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    WindowMemory(Platform::Log& log, const Platform::Storage& storage) : m_storage(storage), m_serializer(log, &storage) {}

    // The window as it was left; none when nothing was kept. A file that is not JSON is moved aside,
    // as the progress is; a size outside [minSide, maxSide] is dropped (0 by 0 is none) (the window opens at its
    // default size), a copy of the file kept aside first and the repaired record saved at once.
    std::optional<Platform::WindowState> Load(int minSide, int maxSide);
    void Save(const Platform::WindowState& state);

private:
    const Platform::Storage& m_storage;
    Kestrum::Serialization::JsonDataSerializer m_serializer;
};

}  // namespace Glimora::App
