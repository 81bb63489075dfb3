/*
 * Turns an outcome into a string literal, which the caller need not free.
 */
#include "platform/net/HttpResponse.h"

namespace Platform {

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "success";
        case HttpResult::ConnectionError: return "connection error";
        case HttpResult::ProtocolError: return "protocol error";
        case HttpResult::DataProcessingError: return "data processing error";
    }
    // Reached only by a value that is none of the four enumerators.
    return "unknown";
}

}  // namespace Platform
