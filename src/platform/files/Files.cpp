/*
 * Reads regular files whole or by prefix, and replaces or sets files aside, on POSIX calls. Reads
 * open through OpenRegularFile, and the whole-file ones go on through ReadAll, which enforces the
 * size limit. Writes go through WriteAtomically, whose order matters: temporary file, flush,
 * rename, directory flush. Setting a file aside first finds a free name, then renames or copies to
 * it. Failures come back as an empty result or false, with the reason in an error string that
 * callers may leave null.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <stdexcept>

namespace Platform::Files {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before any cleanup call such as close or unlink can change it.
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Uses the largest unit that divides the size evenly: 2097152 gives "2 MB", 2048 gives "2 KB", and
// 1536 stays "1536 bytes".
std::string SizeText(std::uintmax_t bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

void SetFailure(ReadFailure* failure, ReadFailure kind) {
    if (failure != nullptr) *failure = kind;
}

// Closes the descriptor on every way out of a read.
struct OpenFile {
    int fd;
    ~OpenFile() {
        // A negative descriptor means the open failed and there is nothing to close.
        if (fd >= 0) ::close(fd);
    }
};

// Opens a regular file for reading and tells its size; false, with why in failure and error, for
// anything else.
bool OpenRegularFile(const fs::path& path, OpenFile& file, struct stat& info, ReadFailure* failure, std::string* error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; it makes no
    // difference to a regular file.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) {
        // ENOTDIR means that something used as a directory in the path is not one, so the file
        // cannot be there either.
        SetFailure(failure, errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable);
        SetError(error, ErrnoText("cannot open", path));
        return false;
    }
    // Asks about the open descriptor, not the path, so the type and size belong to the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(file.fd, &info) != 0) {
        SetFailure(failure, ReadFailure::Unreadable);
        SetError(error, ErrnoText("cannot read", path));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        SetFailure(failure, ReadFailure::NotAFile);
        SetError(error, path.string() + (S_ISDIR(info.st_mode) ? " is a directory, not a file" : " is not a regular file"));
        return false;
    }
    return true;
}

// Container is a string or a byte vector. The size from fstat is only a starting point: the file
// may grow or shrink while it is read, so the limit is checked before the reads and again after
// them.
template <class Container>
std::optional<Container> ReadAll(const fs::path& path, std::uintmax_t maxBytes, ReadFailure* failure, std::string* error) {
    OpenFile file{-1};
    struct stat info {};
    if (!OpenRegularFile(path, file, info, failure, error)) return std::nullopt;
    const auto tooLarge = [&] {
        SetFailure(failure, ReadFailure::TooLarge);
        SetError(error, path.string() + " is larger than " + SizeText(maxBytes));
        return std::nullopt;
    };
    // Refuses by the reported size before any memory is taken for the content.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    // One byte beyond the limit tells a file that grew past it from one that fills it exactly.
    const std::uintmax_t readLimit = maxBytes == kNoSizeLimit ? maxBytes : maxBytes + 1;
    Container data;
    std::size_t filled = 0;
    try {
        data.resize(static_cast<std::size_t>(info.st_size));
        // The file is read at the size it has; a small probe past its end tells whether it grew
        // meanwhile, so that the buffer is only grown (and copied) for a file that did.
        char probe[4096];
        // With maxBytes 10 and a file of 10 bytes, readLimit is 11: the first read fills the
        // buffer, then the probe asks for one byte. End of file there means the file fits; a byte
        // means it grew, filled becomes 11, the loop stops and the check after it refuses the
        // file.
        while (true) {
            const bool full = filled == data.size();
            if (full && filled >= readLimit) break;
            char* into = full ? probe : reinterpret_cast<char*>(data.data()) + filled;
            const std::size_t room = full ? static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof probe, readLimit - filled))
                                          : data.size() - filled;
            const ssize_t n = ::read(file.fd, into, room);
            // A signal interrupted the call before any data arrived, so the same read is tried
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                SetFailure(failure, ReadFailure::Unreadable);
                SetError(error, ErrnoText("cannot read", path));
                return std::nullopt;
            }
            if (n == 0) break;
            if (full) {
                // The buffer grows by exactly what the probe got, so it is full again and the next
                // round probes once more.
                data.resize(filled + static_cast<std::size_t>(n));
                std::copy(probe, probe + n, reinterpret_cast<char*>(data.data()) + filled);
            }
            filled += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        SetFailure(failure, ReadFailure::TooLarge);
        SetError(error, path.string() + " is too large to read into memory");
        return std::nullopt;
    } catch (const std::length_error&) {
        // A size beyond what the container can ever hold throws length_error rather than
        // bad_alloc; both end as TooLarge.
        SetFailure(failure, ReadFailure::TooLarge);
        SetError(error, path.string() + " is too large to read into memory");
        return std::nullopt;
    }
    if (filled > maxBytes) return tooLarge();
    // Cuts off the unread tail when the file shrank after its size was taken.
    data.resize(filled);
    return data;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On false, part
// of the data may already be in the file and errno holds the reason.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Flushing a directory makes a rename inside it last. An empty path, the parent of a bare file
// name, stands for the current directory.
bool FlushDirectory(const fs::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A writer killed between creating its temporary file and the rename leaves the file behind.
// Those of processes that are gone are removed; a live writer's file is never touched.
void RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    fs::directory_iterator entries(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec);
    if (ec) return;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // At most nine digits are accepted before the dash, so the number always fits a pid_t and
        // stol cannot overflow.
        if (dash == 0 || dash == std::string::npos || dash > 9) continue;
        // The first character that is not a digit must be that dash: "12-345" passes, while
        // "12x-3" has it at 2 but the dash at 3 and is skipped.
        if (rest.find_first_not_of("0123456789") != dash) continue;
        const pid_t writer = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone proves
        // that it is gone; EPERM, for one, means a live process of another user. Files of this
        // process are kept, as another of its writes may be under way.
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        fs::remove(entry.path(), ec);
    }
}

bool WriteAtomically(const fs::path& path, const char* data, std::size_t size, std::string* error) {
    const fs::path directory = path.parent_path();
    std::error_code ec;
    // An error here is not reported by itself: if the directory is missing, creating the temporary
    // file fails below and gives the reason.
    if (!directory.empty()) fs::create_directories(directory, ec);

    // A name of our own in the same directory, so the rename never crosses file systems.
    std::random_device entropy;
    const fs::path temporary =
        path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(entropy() & 0xFFFFFF);
    // O_EXCL makes the open fail when the name is taken, instead of writing into another writer's
    // file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create", temporary));
        return false;
    }
    // The data must be on the disk before the rename; otherwise a power cut could leave the
    // target's name on an empty or partial file.
    if (!WriteAll(fd, data, size) || ::fsync(fd) != 0) {
        // The message is made before close and unlink, which could overwrite errno.
        SetError(error, ErrnoText("cannot write", temporary));
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems report a failed write only at close, so the target is not replaced until
    // this has succeeded.
    if (::close(fd) != 0) {
        SetError(error, ErrnoText("cannot write", temporary));
        ::unlink(temporary.c_str());
        return false;
    }
    // rename swaps the new file in as one step: whoever opens the path gets the old content or the
    // new, never a mix.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, ErrnoText("cannot replace", path));
        ::unlink(temporary.c_str());
        return false;
    }
    // Without this the rename itself may not survive a power cut.
    FlushDirectory(directory);
    // Runs only after a successful replacement, when this write's own temporary name no longer
    // exists.
    RemoveStaleTemporaries(path);
    return true;
}

// base + suffix, or with "-1", "-2"... before the suffix when that is taken; path names the file
// that is to get the name.
std::optional<fs::path> FreeName(const std::string& base, std::string_view suffix, const fs::path& path,
                                 std::string* error) {
    // Tries the plain name and then "-1" to "-99", a hundred names in all, before giving up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path target = base + (attempt == 0 ? std::string() : "-" + std::to_string(attempt)) + std::string(suffix);
        std::error_code ec;
        if (!fs::exists(target, ec)) return target;
    }
    SetError(error, "no free name to keep " + path.string() + " aside");
    return std::nullopt;
}

// "<name>.<stamp>.corrupt" next to the file, or with "-1", "-2"... before ".corrupt" when taken.
std::optional<fs::path> FreeAsideName(const fs::path& path, std::string_view stamp, std::string* error) {
    return FreeName(path.string() + "." + std::string(stamp), ".corrupt", path, error);
}

std::optional<fs::path> MoveTo(const fs::path& path, const std::optional<fs::path>& target, std::string* error) {
    // An empty target means that the search for a name failed and has already set the error, so it
    // is passed on untouched.
    if (!target) return std::nullopt;
    if (::rename(path.c_str(), target->c_str()) != 0) {
        SetError(error, ErrnoText("cannot move aside", path));
        return std::nullopt;
    }
    FlushDirectory(path.parent_path());
    return target;
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ec;
    // Links are followed, and a path that cannot be examined counts as no file.
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadText(const fs::path& path, std::string* error, std::uintmax_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes, nullptr, error);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path, std::string* error, std::uintmax_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(path, maxBytes, nullptr, error);
}

std::optional<std::vector<std::uint8_t>> ReadPrefix(const fs::path& path, std::size_t maxBytes, std::string* error) {
    OpenFile file{-1};
    struct stat info {};
    if (!OpenRegularFile(path, file, info, nullptr, error)) return std::nullopt;
    // The buffer is the smaller of the two sizes: a limit of 16 on a file of 5 bytes gives 5.
    // Bytes added to the file after this are not read.
    std::vector<std::uint8_t> data(std::min<std::uintmax_t>(maxBytes, static_cast<std::uintmax_t>(info.st_size)));
    std::size_t filled = 0;
    while (filled < data.size()) {
        const ssize_t n = ::read(file.fd, data.data() + filled, data.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            SetError(error, ErrnoText("cannot read", path));
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    // Fewer bytes than expected arrived if the file shrank meanwhile.
    data.resize(filled);
    return data;
}

std::optional<std::string> ReadText(const fs::path& path, std::uintmax_t maxBytes, ReadFailure* failure, std::string* error) {
    return ReadAll<std::string>(path, maxBytes, failure, error);
}

bool WriteText(const fs::path& path, std::string_view text, std::string* error) {
    return WriteAtomically(path, text.data(), text.size(), error);
}

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool Delete(const fs::path& path) {
    // A directory or a device is no file by Exists, so it is left alone and the result is true.
    if (!Exists(path)) return true;
    std::error_code ec;
    fs::remove(path, ec);
    // Looks again instead of trusting the result of remove, so a file that something else deleted
    // meanwhile also counts as gone.
    return !Exists(path);
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view stamp, std::string* error) {
    return MoveTo(path, FreeAsideName(path, stamp, error), error);
}

std::optional<fs::path> MoveToFreeName(const fs::path& path, std::string_view name, std::string_view extension,
                                       std::string* error) {
    // For saves/a.json, the name "b" and the extension ".json", the candidates are saves/b.json,
    // then saves/b-1.json.
    return MoveTo(path, FreeName((path.parent_path() / name).string(), extension, path, error), error);
}

std::optional<fs::path> CopyAside(const fs::path& path, std::string_view stamp, std::string* error) {
    // Kept apart from the caller's error so that the reason can be given a prefix.
    std::string readError;
    const std::optional<std::string> bytes = ReadText(path, &readError);
    if (!bytes) {
        SetError(error, "cannot copy aside: " + readError);
        return std::nullopt;
    }
    const std::optional<fs::path> target = FreeAsideName(path, stamp, error);
    if (!target) return std::nullopt;
    // The copy is written atomically too, so a crash cannot leave half a copy under the final
    // name.
    if (!WriteAtomically(*target, bytes->data(), bytes->size(), error)) return std::nullopt;
    return target;
}

}  // namespace Platform::Files
