// The app's persistent data directory, created on first use, and whether this run may change it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class Storage {
public:
    // The file whose advisory lock marks the directory as taken by a running copy of the app.
    static constexpr std::string_view kLockFileName = "glimora-word.lock";

    // An empty path is no directory at all: nothing is read from or written to any place.
    explicit Storage(std::filesystem::path dataDirectory) : m_dataDirectory(std::move(dataDirectory)) {}
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& DataDirectory() const { return m_dataDirectory; }
    // The path of a file in the data directory; the directory is created when it is missing and
    // this run writes. Empty when there is no directory.
    std::filesystem::path PathOf(std::string_view fileName) const;

    enum class Claim {
        Owned,          // this process holds the lock until it ends
        HeldByAnother,  // another running process holds it
        NotPossible,    // no directory, or no lock file can be made there (error says why)
    };
    // Takes the directory for this process with an advisory lock (flock) on kLockFileName in it.
    // The lock goes with the process, however it ends, and is not handed to programs it starts.
    Claim ClaimDirectory(std::string* error = nullptr);

    // Whether this run may change what is in the data directory. Everything that writes, deletes
    // or moves a file there asks first, and a run that may not does none of it.
    bool Writable() const { return m_readOnlyReason.empty(); }
    // Why this run does not write; empty while it does.
    const std::string& ReadOnlyReason() const { return m_readOnlyReason; }
    void MakeReadOnly(std::string reason) { m_readOnlyReason = std::move(reason); }

private:
    std::filesystem::path m_dataDirectory;
    std::string m_readOnlyReason;
    int m_lockFd = -1;
};

}  // namespace Platform
