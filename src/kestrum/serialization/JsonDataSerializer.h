// The serializer of every saved file: JSON text in UTF-8, written atomically.
#pragma once

#include "kestrum/serialization/IDataSerializer.h"
#include "platform/core/Log.h"

namespace Kestrum::Serialization {

class JsonDataSerializer final : public IDataSerializer {
public:
    // Failures are reported to log.
    explicit JsonDataSerializer(Platform::Log& log) : m_log(&log) {}

    bool Exists(const std::filesystem::path& path) const override;
    void Delete(const std::filesystem::path& path) override;

protected:
    bool SaveText(const std::string& text, const std::filesystem::path& path) override;
    std::optional<std::string> LoadText(const std::filesystem::path& path) override;
    void Quarantine(const std::filesystem::path& path, const std::string& problem) override;

private:
    Platform::Log* m_log;
};

}  // namespace Kestrum::Serialization
