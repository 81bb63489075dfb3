#include "platform/files/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Platform {

Storage::~Storage() {
    if (m_lockFd >= 0) ::close(m_lockFd);  // the lock goes with it
}

std::filesystem::path Storage::PathOf(std::string_view fileName) const {
    if (m_dataDirectory.empty()) return {};
    if (Writable()) {
        std::error_code ec;
        std::filesystem::create_directories(m_dataDirectory, ec);
    }
    return m_dataDirectory / std::string(fileName);
}

Storage::Claim Storage::ClaimDirectory(std::string* error) {
    const auto fail = [error](std::string text) {
        if (error != nullptr) *error = std::move(text);
        return Claim::NotPossible;
    };
    if (m_lockFd >= 0) return Claim::Owned;
    if (m_dataDirectory.empty()) return fail("there is no data directory");
    std::error_code ec;
    std::filesystem::create_directories(m_dataDirectory, ec);
    const std::filesystem::path file = m_dataDirectory / std::string(kLockFileName);
    // Read-only is enough for flock, and lets a lock file that is already there be used in a
    // directory this user may no longer write to; O_NONBLOCK keeps a FIFO of that name from
    // stalling the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return fail("cannot open " + file.string() + ": " + std::strerror(errno));
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return Claim::HeldByAnother;
        return fail("cannot lock " + file.string() + ": " + std::strerror(cause));
    }
    m_lockFd = fd;
    return Claim::Owned;
}

}  // namespace Platform
