// Runs another program of the build as a child process and measures it from launch to exit (the
// wall time and the child's peak resident memory), and from launch to a line it prints.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BenchSupport {

struct ChildRun {
    bool started = false;
    int exitCode = -1;        // -1 when it did not exit normally
    double seconds = 0.0;     // launch to exit
    std::optional<double> secondsToMarker;  // launch to the arrival of the first output holding the marker
    long maxRssKiB = 0;       // the child's peak resident set, read from /proc while it runs
    std::string error;        // why it could not be started or did not exit normally
};

// The benchmark's own environment with some variables set (a value) or removed (no value).
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes);

// Starts argv[0] with the argument vector as given (no shell), standard output and error into
// outputFile (or discarded when it is empty), and waits for it. With a marker the output comes
// through a pipe, read as it arrives, and the moment the marker first arrives is kept (none
// when it never does).
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const std::filesystem::path& outputFile = {}, const std::string& marker = {});

}  // namespace BenchSupport
