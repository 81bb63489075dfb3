/*
 * Keeps the response the client hands over and raises the abandoned flag when the request is
 * destroyed.
 */
#include "platform/net/HttpRequest.h"

namespace Platform {

HttpRequest::HttpRequest(std::string url) : m_url(std::move(url)) {}

HttpRequest::~HttpRequest() { m_abandoned->store(true, std::memory_order_relaxed); }

void HttpRequest::Complete(HttpResponse response) {
    m_response = std::move(response);
    m_done = true;
}

}  // namespace Platform
