// The serializer of every saved file: JSON text in UTF-8, written atomically.
#pragma once

#include <vector>

#include "kestrum/serialization/IDataSerializer.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"

namespace Kestrum::Serialization {

class JsonDataSerializer final : public IDataSerializer {
public:
    // Failures are reported to log. With a storage, nothing is written, deleted or moved while
    // the storage says this run does not write.
    explicit JsonDataSerializer(Platform::Log& log, const Platform::Storage* storage = nullptr)
        : m_log(&log), m_storage(storage) {}

    bool KeepAside(const std::filesystem::path& path, const std::vector<std::string>& dropped) override;
    bool Exists(const std::filesystem::path& path) const override;
    void Delete(const std::filesystem::path& path) override;

    // Saves to path are refused: its file could not be read, or not be kept aside.
    bool IsHeld(const std::filesystem::path& path) const;

protected:
    bool SaveText(const std::string& text, const std::filesystem::path& path) override;
    LoadStatus LoadText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text) override;
    void Quarantine(const std::filesystem::path& path, const std::string& problem) override;
    void Hold(const std::filesystem::path& path, const std::string& problem) override;

private:
    bool Writable() const { return m_storage == nullptr || m_storage->Writable(); }

    Platform::Log* m_log;
    const Platform::Storage* m_storage;
    // Files that are never written over in this run: what is in them would be lost.
    std::vector<std::filesystem::path> m_held;
};

}  // namespace Kestrum::Serialization
