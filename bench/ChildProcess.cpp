/*
 * Launches a program with posix_spawn, redirects its output and gathers its times, peak memory and
 * way of ending in a ChildRun. RunChild starts a thread that polls the child's memory, drains the
 * output pipe if a marker was given, and then waits for the exit. Failures come back as text in
 * the run's error, not as exceptions. Without a marker there is no pipe, and the child writes
 * straight to the file or to /dev/null.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace BenchSupport {

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // Changed names are left out here and added below only if they have a value, so a variable
        // never appears twice and one without a value is gone.
        if (changes.find(name) == changes.end()) result.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (value) result.push_back(name + "=" + *value);
    return result;
}

namespace {

// The process's peak resident set (VmHWM) in KiB, 0 when it cannot be read (it has ended).
long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // rfind from position 0 tests for a prefix. For "VmHWM:    5120 kB" atol starts after the six
    // characters of the label, skips the blanks and stops at the unit, giving 5120.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The kernel's count of a child's peak memory (wait4's ru_maxrss) starts from its parent's at the
// exec, so a child smaller than the benchmark would show the benchmark's own peak: the child's
// high-water mark is read from /proc while it runs instead, the last reading at most a few
// milliseconds before it ends.
class PeakMemoryWatch {
public:
    explicit PeakMemoryWatch(pid_t pid)
        : m_thread([this, pid] {
              while (!m_stop.load()) {
                  // Only a larger reading is stored, so the 0 read once the child has ended does
                  // not erase the peak.
                  if (const long kib = PeakResidentKiB(pid); kib > m_peakKiB.load()) m_peakKiB.store(kib);
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~PeakMemoryWatch() { Stop(); }
    PeakMemoryWatch(const PeakMemoryWatch&) = delete;
    PeakMemoryWatch& operator=(const PeakMemoryWatch&) = delete;
    long Stop() {
        m_stop.store(true);
        // The joinable test lets Stop be called again, as the destructor does after an explicit
        // Stop.
        if (m_thread.joinable()) m_thread.join();
        return m_peakKiB.load();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_peakKiB{0};
    // Declared last, since members are initialised in this order and the thread uses both atomics
    // as soon as it starts.
    std::thread m_thread;
};

// Reads the child's output until it closes its end, into the output file when there is one, and
// notes when the marker arrives.
void ReadOutput(int fd, const std::filesystem::path& outputFile, const std::string& marker,
                std::chrono::steady_clock::time_point started, ChildRun& run) {
    std::FILE* copy = outputFile.empty() ? nullptr : std::fopen(outputFile.c_str(), "wb");
    std::string seen;  // only until the marker has come
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // 0 means that every write end of the pipe is closed.
        if (n <= 0) break;
        const auto now = std::chrono::steady_clock::now();
        if (copy) std::fwrite(buffer, 1, static_cast<std::size_t>(n), copy);
        // Reading goes on after the marker: the file still needs the rest, and a child facing a
        // full pipe would block.
        if (run.secondsToMarker) continue;
        // Output is gathered across reads because a marker can be split between two of them.
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(marker) != std::string::npos) run.secondsToMarker = std::chrono::duration<double>(now - started).count();
    }
    if (copy) std::fclose(copy);
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const std::filesystem::path& outputFile, const std::string& marker) {
    ChildRun run;
    if (argv.empty()) {
        run.error = "no program to run";
        return run;
    }
    std::vector<char*> args;
    // These pointers borrow from argv, which must outlive the spawn.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& variable : environment) env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the original pipe ends out of the child; the copy made by dup2 stays
    // open there.
    if (!marker.empty() && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        run.error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!marker.empty()) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    } else {
        const std::string output = outputFile.empty() ? std::string("/dev/null") : outputFile.string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // The actions run in order, so standard error follows standard output to its new target only
    // when duplicated after it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or ReadOutput would never see the end of the output.
    if (!marker.empty()) ::close(pipeEnds[1]);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawnError != 0) {
        if (!marker.empty()) ::close(pipeEnds[0]);
        run.error = "cannot start " + argv[0] + ": " + std::strerror(spawnError);
        return run;
    }
    run.started = true;
    PeakMemoryWatch memory(pid);
    if (!marker.empty()) {
        ReadOutput(pipeEnds[0], outputFile, marker, started, run);
        ::close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then simply repeated.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            run.error = std::string("waiting for the child failed: ") + std::strerror(errno);
            return run;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.maxRssKiB = memory.Stop();
    // A child ended by a signal keeps the exit code of -1 and gets an error text naming the
    // signal.
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        if (run.exitCode != 0) run.error = argv[0] + " exited with code " + std::to_string(run.exitCode);
    } else if (WIFSIGNALED(status)) {
        run.error = argv[0] + " ended by signal " + std::to_string(WTERMSIG(status));
    }
    return run;
}

}  // namespace BenchSupport
