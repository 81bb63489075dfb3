// The serializer of every saved file: JSON text in UTF-8, written atomically.
#pragma once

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

    bool Exists(const std::filesystem::path& path) const override;
    void Delete(const std::filesystem::path& path) override;

protected:
    bool SaveText(const std::string& text, const std::filesystem::path& path) override;
    std::optional<std::string> LoadText(const std::filesystem::path& path) override;
    void Quarantine(const std::filesystem::path& path, const std::string& problem) override;

private:
    bool Writable() const { return m_storage == nullptr || m_storage->Writable(); }

    Platform::Log* m_log;
    const Platform::Storage* m_storage;
};

}  // namespace Kestrum::Serialization
