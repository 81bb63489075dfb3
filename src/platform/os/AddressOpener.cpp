/*
 * Checks an address against a short list of schemes, then logs it or hands it to xdg-open in a
 * detached process. Both Open methods call CheckAllowed first, so an address that fails stops
 * there and is logged only in its printable form. The system opener's result depends on the first
 * fork alone, not on whether xdg-open was found.
 */
#include "platform/os/AddressOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

namespace Platform {

namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes{"https", "http", "market", "amzn"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The address as it may appear in one log line.
std::string Printable(std::string_view address) {
    // A control byte becomes '?', so a line break inside an address cannot split the log entry.
    std::string text(address);
    for (char& c : text)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    return text;
}

}  // namespace

bool SystemAddressOpener::IsAllowed(std::string_view address) {
    for (const char c : address)
        if (std::iscntrl(static_cast<unsigned char>(c))) return false;
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = address.substr(0, colon);
    for (const std::string_view allowed : kAllowedSchemes)
        if (EqualsIgnoringCase(scheme, allowed)) return true;
    return false;
}

namespace {

bool CheckAllowed(const std::string& address, Log& log) {
    if (SystemAddressOpener::IsAllowed(address)) return true;
    // IsAllowed does not say why it refused, so the control characters are looked for again to
    // choose the message.
    const bool control = std::any_of(address.begin(), address.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
    log.Error(std::string("Refused to open an address ") +
              (control ? "with a control character: '" : "with an unknown scheme: '") + Printable(address) + "'");
    return false;
}

}  // namespace

bool LoggingAddressOpener::Open(const std::string& address) {
    if (!CheckAllowed(address, m_log)) return false;
    m_log.Info("not opening (headless): " + address);
    return true;
}

bool SystemAddressOpener::Open(const std::string& address) {
    if (!CheckAllowed(address, m_log)) return false;
    // Everything the child needs is prepared before the fork.
    std::string program = "xdg-open";
    std::string argument = address;
    // execvp takes non-const pointers, hence the local strings, and finds the end of the arguments
    // by the closing null.
    char* argv[] = {program.data(), argument.data(), nullptr};

    // Two forks: the middle process ends at once, so the opener is never left as a zombie and
    // nobody waits for the browser.
    const pid_t child = fork();
    if (child < 0) {
        m_log.Error("Could not start xdg-open for '" + address + "'");
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv);
            // Reached only when execvp fails; _exit ends the copy without running the parent's
            // exit handlers or flushing its buffered output twice.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the middle process is reaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace Platform
