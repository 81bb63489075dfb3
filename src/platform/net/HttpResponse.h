// How one HTTP request ended: the outcome, the server's status and the body.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Platform {

enum class HttpResult {
    Success,
    // The server could not be reached or the transfer broke off (refused, time-out, cut short,
    // an address that is not http or https).
    ConnectionError,
    // The server answered with an HTTP error status (400 and above) or redirected too often.
    ProtocolError,
    // The answer arrived but could not be taken in (larger than the limit, bad content encoding).
    DataProcessingError,
};

const char* HttpResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;  // 0 when no status line arrived
    std::string body;     // the whole body on success, empty otherwise
    std::string error;    // why it failed, empty on success

    HttpResponse() = default;
    HttpResponse(HttpResult result_, long statusCode_, std::string body_, std::string error_)
        : result(result_), statusCode(statusCode_), body(std::move(body_)), error(std::move(error_)) {}

    bool Succeeded() const { return result == HttpResult::Success; }
    const std::string& Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace Platform
