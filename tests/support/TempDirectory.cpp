/*
 * Gives each instance its own folder under the system's temporary directory, named from process id
 * plus random number.
 */
#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

#include "support/WorldFixture.h"

namespace TestSupport {

TempDirectory::TempDirectory() {
    std::random_device entropy;
    path = std::filesystem::temp_directory_path() /
           ("glimora-test-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(path);
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    // The error_code overload keeps failed removals from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

}  // namespace TestSupport
