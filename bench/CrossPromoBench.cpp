// The cross-promotion against hostile catalogues from a file server on 127.0.0.1: one of 100,000
// apps naming one 256 x 256 icon, and one of 100 apps naming one 4096 x 4096 icon (a PNG of about
// 10 MB, within the pixel and byte limits). Each run is the game's real scenes in a child process
// (glimora_promo_probe) with a fresh data directory; the figures are the child's peak resident
// memory and its longest frame. A run that a frame or the memory would take past the probe's
// limits is cut short and says so in its label, its figures standing as lower bounds.
//
// GLIMORA_PROMO_PROBE names another probe to run, such as one built from an earlier commit, so
// that the same benchmark measures both.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "ChildProcess.h"
#include "platform/images/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using BenchSupport::ChildRun;
using BenchSupport::EnvironmentWith;
using BenchSupport::RunChild;

constexpr const char* kFolder = "glimoraword";
// A run that has not seen the catalogue through by then is cut short.
constexpr double kSecondsAtMost = 60.0;

std::string Probe() {
    const char* other = std::getenv("GLIMORA_PROMO_PROBE");
    return other != nullptr && *other != '\0' ? std::string(other) : std::string(GLIMORA_BENCH_PROMO_PROBE);
}

// A picture with detail everywhere, as store art has, so that it neither compresses to nothing
// nor decodes faster than a real one.
std::string PngPicture(int side) {
    Platform::ImageData image;
    image.width = side;
    image.height = side;
    image.rgba.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4;
            image.rgba[at] = static_cast<std::uint8_t>(x * 255 / side);
            image.rgba[at + 1] = static_cast<std::uint8_t>(y * 255 / side);
            image.rgba[at + 2] = static_cast<std::uint8_t>((noise >> 24) & 0x01);
            image.rgba[at + 3] = 255;
        }
    const std::vector<std::uint8_t> bytes = Platform::ImageCodec::EncodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

std::string Catalogue(int items, const std::string& icon) {
    std::string text = "{\"items\":[";
    for (int i = 0; i < items; ++i) {
        const std::string id = std::to_string(i);
        if (i > 0) text += ',';
        // Short members, so that even 100,000 apps stay within the HTTP client's answer limit.
        text += "{\"name\":\"A" + id + "\",\"icon\":\"" + icon + "\",\"thumbnail\":\"\",\"ios\":\"https://a/" + id +
                "\",\"google\":\"market://d?id=" + id + "\",\"amazon\":\"amzn://a?p=" + id + "\"}";
    }
    return text + "]}";
}

// Serves the catalogue and its one picture from a thread until it goes away.
class FileServer {
public:
    FileServer(std::string catalogue, std::string picture, const std::string& pictureName)
        : m_catalogue(std::move(catalogue)), m_picture(std::move(picture)) {
        const std::string folder = std::string("/promo/") + kFolder + "/";
        m_server.Get(folder + "showing.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_catalogue, "application/json");
        });
        m_server.Get(folder + pictureName, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_picture, "image/png");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~FileServer() {
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server.stop();
        m_thread.join();
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/promo/"; }
    std::size_t CatalogueBytes() const { return m_catalogue.size(); }
    std::size_t PictureBytes() const { return m_picture.size(); }

private:
    std::string m_catalogue;
    std::string m_picture;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void MeasureProbe(benchmark::State& state, const FileServer& server, double seconds) {
    const fs::path work = fs::temp_directory_path() / ("glimora-promo-bench-" + std::to_string(::getpid()));
    const auto env = EnvironmentWith({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    const std::regex figures(R"(frames=(\d+) longest_frame_ms=([0-9.]+) downloaded=(\d) icons=(\d+)( unfinished=(\S+))?)");
    double longestMs = 0.0;
    double rssMiB = 0.0;
    std::string label;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(work, ec);
        fs::create_directories(work / "data", ec);
        const std::vector<std::string> argv = {Probe(), "--base-url", server.BaseUrl(), "--data-dir", (work / "data").string(),
                                               "--seconds", std::to_string(seconds)};
        const ChildRun run = RunChild(argv, env, work / "out.txt");
        const std::string output = ReadText(work / "out.txt");
        std::smatch match;
        if (!std::regex_search(output, match, figures)) {
            const std::string error = (run.error.empty() ? std::string("no figures") : run.error) + ": " + output.substr(0, 300);
            fs::remove_all(work, ec);
            return state.SkipWithError(error.c_str());
        }
        state.SetIterationTime(run.seconds);
        longestMs = std::stod(match[2].str());
        rssMiB = static_cast<double>(run.maxRssKiB) / 1024.0;
        label = match[6].matched ? "cut short: " + match[6].str()
                                 : std::string(match[3].str() == "1" ? "shown" : "not shown") + ", " + match[4].str() + " icons";
        state.counters["longest_frame_s"] = longestMs / 1000.0;
        state.counters["max_rss_MiB"] = rssMiB;
        fs::remove_all(work, ec);
    }
    state.SetLabel(label);
}

void CrossPromoHugeCatalogue(benchmark::State& state) {
    const FileServer server(Catalogue(100000, "icons/icon.png"), PngPicture(256), "icon.png");
    state.counters["catalogue_MiB"] = static_cast<double>(server.CatalogueBytes()) / (1024.0 * 1024.0);
    MeasureProbe(state, server, kSecondsAtMost);
}
BENCHMARK(CrossPromoHugeCatalogue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void CrossPromoHugePicture(benchmark::State& state) {
    const FileServer server(Catalogue(100, "icons/big.png"), PngPicture(4096), "big.png");
    state.counters["picture_MiB"] = static_cast<double>(server.PictureBytes()) / (1024.0 * 1024.0);
    MeasureProbe(state, server, kSecondsAtMost);
}
BENCHMARK(CrossPromoHugePicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
