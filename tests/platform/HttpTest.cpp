// The HTTP client against a real server on 127.0.0.1: the four outcomes, limits, refused addresses,
// and transfers that are let go.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/LocalHttpServer.h"

namespace {

using Platform::HttpClient;
using Platform::HttpResult;
using Platform::HttpSettings;
using TestSupport::Eventually;
using TestSupport::PollUntilDone;

// 1048576 bytes, the number that the expected messages for the oversized replies spell out.
constexpr std::size_t kTestLimit = 1024 * 1024;
// Fifty times the limit, so a client that stops at the limit leaves most of the reply unsent.
constexpr std::size_t kHugeBytes = 50u * 1024u * 1024u;

std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Sends `total` bytes in 64 KB pieces, stopping when the client hangs up.
bool SendFiller(std::size_t offset, std::size_t total, httplib::DataSink& sink) {
    // Shared by all calls, so a reply of many megabytes needs only one 64 KB buffer.
    static const std::string piece(64 * 1024, 'x');
    // The last piece is cut to what is left. The offset must not exceed the total, or the unsigned
    // difference would wrap round.
    const std::size_t length = std::min(piece.size(), total - offset);
    return sink.write(piece.data(), length);
}

// Every test runs its own server, whose routes each produce one kind of reply, and a client with
// short limits. The handlers and the test body run on different threads and share the two atomic
// drip flags.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        auto& s = server.server;
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, world", "text/plain"); });
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(AllByteValues(), "application/octet-stream");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but sends only 400, so the client has a status and part of a
            // body when the connection ends.
            res.set_content_provider(1000, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(std::string(400, 'y').data(), 400);
                return false;  // hangs up with 600 announced bytes missing
            });
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // The client gives up after its total limit of one second, well before these five.
            // Watching the stopping flag lets the handler return early when the server shuts down.
            Eventually([this] { return server.stopping.load(); }, std::chrono::seconds(5));
            res.set_content("too late", "text/plain");
        });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // This reply announces its length up front, so a client can refuse it from the header
            // alone. The chunked route below has no announced length, and there the limit can only
            // be found by counting what arrives.
            res.set_content_provider(kHugeBytes, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return SendFiller(offset, kHugeBytes, sink);
                                     });
        });
        s.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= kHugeBytes) {
                    // A chunked body has no length to reach, so its end must be declared
                    // explicitly.
                    sink.done();
                    return true;
                }
                return SendFiller(offset, kHugeBytes, sink);
            });
        });
        // Writes a byte every few milliseconds until the client goes away.
        s.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // Tells the test that the transfer is really running, so that letting go of it
                // afterwards interrupts something.
                dripStarted = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // A failed write is how the server notices that the client has gone. The stopping
                // flag ends the loop as well, or an open transfer would hold up the shutdown.
                if (server.stopping || !sink.write(".", 1)) {
                    dripClientGone = true;
                    return false;
                }
                return true;
            });
        });
        s.Get("/redirect-home", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        s.Get("/redirect-loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/redirect-loop"); });
        s.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/secret");
        });
        // Started only once all routes are registered, so no request can meet a half-filled table.
        server.Start();
    }

    static HttpSettings TestSettings() {
        HttpSettings settings;
        settings.connectTimeoutSeconds = 2.0;
        settings.totalTimeoutSeconds = 1.0;
        settings.maxResponseBytes = kTestLimit;
        return settings;
    }

    // Polls until the result is delivered. The request handle is kept in a local variable
    // throughout, because dropping it would cancel the transfer.
    Platform::HttpResponse Fetch(const std::string& url) {
        const auto request = http.Get(url);
        EXPECT_TRUE(PollUntilDone(http, *request)) << url;
        return request->Response();
    }

    TestSupport::LocalHttpServer server;
    std::atomic<bool> dripStarted{false};
    std::atomic<bool> dripClientGone{false};
    // Declared last and therefore destroyed first: the client ends its transfers while the server
    // and the flags its handlers use still exist.
    HttpClient http{TestSettings()};
};

TEST_F(HttpTest, DeliversTextAndBytesUnchangedAndFollowsARedirect) {
    const auto text = Fetch(server.Url("/text"));
    EXPECT_EQ(text.result, HttpResult::Success);
    EXPECT_EQ(text.statusCode, 200);
    EXPECT_EQ(text.Text(), "hello, world");
    EXPECT_TRUE(text.error.empty());

    const auto bytes = Fetch(server.Url("/bytes"));
    ASSERT_EQ(bytes.result, HttpResult::Success);
    ASSERT_EQ(bytes.Bytes().size(), 256u);
    // Covers zero bytes and values above 127, which would change if the body were treated as text
    // or as signed characters.
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(bytes.Bytes()[i], i);

    EXPECT_EQ(Fetch(server.Url("/redirect-home")).Text(), "hello, world");
    // The scheme is read without regard to letter case.
    EXPECT_EQ(Fetch("HTTP://127.0.0.1:" + std::to_string(server.port) + "/text").result, HttpResult::Success);
}

TEST_F(HttpTest, ResultsArriveOnlyThroughPollAndInRequestOrder) {
    const auto first = http.Get(server.Url("/text"));
    const auto second = http.Get(server.Url("/bytes"));
    // Nothing is done before the first Poll, however quickly the server answers. Both requests
    // count as in flight until they are delivered.
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(http.InFlightCount(), 2u);
    ASSERT_TRUE(PollUntilDone(http, *second));
    // Only the second request was waited for. That the first is done too shows that results are
    // handed out in request order.
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(http.InFlightCount(), 0u);
}

// One expected failure. A status of 0 means that no reply header arrived, and errorPart need only
// occur somewhere in the message.
struct FailureCase {
    const char* path;
    HttpResult result;
    long status;
    const char* errorPart;
};

TEST_F(HttpTest, EachKindOfFailureEndsWithItsOutcomeAndAReason) {
    const std::string limit = std::to_string(kTestLimit);
    // The status is that of the last header received, even when the transfer failed later: 200 for
    // the truncated and oversized replies, 302 for the redirects that were not completed. /slow
    // never sends a header and stays at 0.
    const std::vector<FailureCase> cases = {
        {"/missing", HttpResult::ProtocolError, 404, "HTTP status 404"},
        {"/broken", HttpResult::ProtocolError, 500, "HTTP status 500"},
        {"/redirect-loop", HttpResult::ProtocolError, 302, "redirect"},
        {"/truncated", HttpResult::ConnectionError, 200, "bytes remaining"},
        {"/slow", HttpResult::ConnectionError, 0, "timed out"},
        {"/redirect-ftp", HttpResult::ConnectionError, 302, "ftp"},
        {"/huge", HttpResult::DataProcessingError, 200, "larger than the limit of 1048576 bytes"},
        {"/huge-chunked", HttpResult::DataProcessingError, 200, "larger than the limit of 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(server.Url(c.path));
        EXPECT_EQ(response.result, c.result) << response.error;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
        // No partial data is handed out, although /truncated delivered 400 bytes before it broke
        // off.
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpTest, ARefusedConnectionIsAConnectionError) {
    // A port that was free a moment ago and has nobody listening.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the system picks a free one. getsockname then reads it back,
    // and closing the socket leaves that port without a listener.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);

    const auto response = Fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/text");
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.statusCode, 0);
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_NE(response.error.find("onnect"), std::string::npos) << response.error;
}

TEST_F(HttpTest, AddressesThatAreNotHttpOrHttpsAreNeverFetched) {
    // The gopher address uses the running server's port, so it is refused for its scheme and not
    // for want of a listener. The last entry has a zero byte in the middle: read as a C string it
    // would end there and look like the valid /text address.
    const std::vector<std::string> refused = {
        "ftp://127.0.0.1/file", "file:///etc/passwd", "", "http", "127.0.0.1/text", "javascript:alert(1)",
        "gopher://127.0.0.1:" + std::to_string(server.port) + "/",
        server.Url("/text") + std::string(1, '\0') + "/more",
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        const auto request = http.Get(url);
        EXPECT_FALSE(request->IsDone());  // even a refusal arrives through Poll, like any result
        // A single Poll is enough, since a refusal does not wait for the network.
        http.Poll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Response().result, HttpResult::ConnectionError);
        EXPECT_EQ(request->Response().error, "only http and https addresses are fetched");
    }
}

TEST_F(HttpTest, ARequestLetGoStopsItsTransfer) {
    auto request = http.Get(server.Url("/drip"));
    ASSERT_TRUE(Eventually([this] { return dripStarted.load(); }));
    // Dropping the handle is the whole cancellation; there is no separate call for it. The server
    // then sees its next writes fail.
    request.reset();
    EXPECT_TRUE(Eventually([this] { return dripClientGone.load(); }));
    http.Poll();
    EXPECT_EQ(http.InFlightCount(), 0u);
    // The worker is free for the next request.
    EXPECT_EQ(Fetch(server.Url("/text")).result, HttpResult::Success);
}

TEST_F(HttpTest, DestroyingTheClientStopsTheTransferInFlight) {
    // A client of its own, so that it can be destroyed while the fixture's server keeps running
    // and can observe the hang-up.
    auto client = std::make_unique<HttpClient>(TestSettings());
    const auto request = client->Get(server.Url("/drip"));
    const auto queued = client->Get(server.Url("/text"));
    ASSERT_TRUE(Eventually([this] { return dripStarted.load(); }));
    client.reset();
    EXPECT_TRUE(Eventually([this] { return dripClientGone.load(); }));
    // The handles outlive their client and stay unfinished: results are delivered only by Poll,
    // and destruction does not deliver any. This holds for the running transfer and for the one
    // requested after it.
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(queued->IsDone());
}

TEST(HttpSettingsTest, ReadsTheHttpBlockAndKeepsDefaultsForValuesThatWouldMeanNoLimit) {
    Platform::Settings settings(Platform::Settings::Json::parse(
        R"({"http": {"connect_timeout_seconds": 3.5, "total_timeout_seconds": 0, "max_response_bytes": 2048}})"));
    // Values are judged one by one: 3.5 and 2048 are taken over, while the total timeout of 0
    // falls back to the default without affecting the others.
    const HttpSettings read = HttpSettings::FromSettings(settings);
    EXPECT_DOUBLE_EQ(read.connectTimeoutSeconds, 3.5);
    EXPECT_DOUBLE_EQ(read.totalTimeoutSeconds, HttpSettings{}.totalTimeoutSeconds);
    EXPECT_EQ(read.maxResponseBytes, 2048u);

    // Converted straight to an unsigned size, -1 would become the largest possible limit, so it
    // has to fall back to the default.
    Platform::Settings negative(Platform::Settings::Json::parse(R"({"http": {"max_response_bytes": -1}})"));
    EXPECT_EQ(HttpSettings::FromSettings(negative).maxResponseBytes, HttpSettings{}.maxResponseBytes);
}

}  // namespace
