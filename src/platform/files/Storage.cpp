#include "platform/files/Storage.h"

#include <system_error>

namespace Platform {

std::filesystem::path Storage::PathOf(std::string_view fileName) const {
    std::error_code ec;
    std::filesystem::create_directories(m_dataDirectory, ec);
    return m_dataDirectory / std::string(fileName);
}

}  // namespace Platform
