// Opens a web or store address in the system's browser or store app.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace Platform {

class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    // True when the address was handed on; nothing is reported about what the system does with it.
    virtual bool Open(const std::string& address) = 0;
};

// Hands addresses to xdg-open as a separate argument (no shell) and does not wait for it.
// Only web and app-store schemes are accepted; anything else is refused with one error line.
class SystemAddressOpener : public IAddressOpener {
public:
    explicit SystemAddressOpener(Log& log) : m_log(log) {}

    bool Open(const std::string& address) override;

    // https, http, market and amzn, in any letter case, with no control characters.
    static bool IsAllowed(std::string_view address);

private:
    Log& m_log;
};

// For runs without a desktop (headless): the same check as the system opener, then one info line
// "not opening (headless): <address>" in place of the browser.
class LoggingAddressOpener : public IAddressOpener {
public:
    explicit LoggingAddressOpener(Log& log) : m_log(log) {}

    bool Open(const std::string& address) override;

private:
    Log& m_log;
};

// Keeps every address it is asked to open, for tests.
class RecordingAddressOpener : public IAddressOpener {
public:
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }

    std::vector<std::string> opened;
};

}  // namespace Platform
