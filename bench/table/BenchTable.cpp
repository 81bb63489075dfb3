// glimora_bench_table: turns the JSON of a glimora_bench run with repetitions into the Markdown
// table of the README's figures: measure | median | target | baseline (same run) | verdict.
//
//   glimora_bench_table RESULTS.json
//
// Every figure is the median of the run's repetitions (the one run of a benchmark run once). A
// benchmark that was skipped shows its reason instead of a figure.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// What a row shows of its benchmark's median.
enum class Kind {
    // Read from an entry's real_time and scaled by its time_unit; the other kinds take the named
    // counter as it stands, so its benchmark has to report it in the unit given here.
    Time,      // the wall time of one iteration
    Seconds,   // a counter holding seconds (per word, per object, per tween)
    MiB,       // a counter in MiB
    Count,     // a plain counter (allocations)
};

// One line of the table before any results are known. The helpers Timed, Counted, WithBaseline,
// WithinOfBaseline and WithTarget fill it in, Rows lists the rows in printing order, and main
// looks up their figures by benchmark name.
struct Row {
    std::string measure;
    std::string benchmark;  // the benchmark's name, without arguments or options
    // Chooses both where Find reads the value and how Format prints it, for the row's own
    // benchmark and its baseline alike.
    Kind kind = Kind::Time;
    // Read from the baseline's entry as well, so a counted row with a baseline needs both
    // benchmarks to report a counter of this name.
    std::string counter;    // for the counter kinds
    // Text for the target cell and nothing more: the verdict comes from the two functions below,
    // so a changed limit has to be changed in the text and in the test.
    std::string target = "—";
    // The stated aim as a test of the median; none when the target is only text or "—".
    std::function<bool(double)> meets;
    // Empty means the row has no baseline. When it is set, main judges the row by
    // meetsAgainstBaseline and does not consult meets.
    std::string baselineBenchmark;  // the naive way (or the least there is), measured in the same run
    std::string baselineName;
    // A target stated against that baseline; none when the baseline is only for comparison.
    std::function<bool(double value, double baseline)> meetsAgainstBaseline;
};

// A benchmark's median, or why there is none.
struct Figure {
    // Empty when nothing usable was found; main then prints error in the median cell and gives
    // "not measured" as the verdict.
    std::optional<double> value;  // seconds, MiB or a count, as the row's kind says
    // The label the benchmark set on its entry, which main appends to the measure in parentheses.
    std::string label;
    // Why value is empty: the skip message, "not run", or the counter that was lacking. Find
    // clears it once it reaches an entry it can use.
    std::string error;
};

// Does not report failure: a file that cannot be opened comes back as an empty text, which the
// JSON parser in main then rejects with an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Brings real_time to seconds, the unit the targets in Rows are written in: 12.5 with "ms" becomes
// 0.0125. A unit other than the three named is taken as seconds already.
double ToSeconds(double value, const std::string& unit) {
    if (unit == "ns") return value * 1e-9;
    if (unit == "us") return value * 1e-6;
    if (unit == "ms") return value * 1e-3;
    return value;
}

// "WarmLoadMenuScene/repeats:5" and "BM_UpdateSceneFrame/2000" name the benchmarks
// "WarmLoadMenuScene" and "BM_UpdateSceneFrame".
std::string BaseName(const std::string& runName) { return runName.substr(0, runName.find('/')); }

// Goes through the entries twice: first to learn whether the benchmark has aggregates, then to
// take its median, or its plain iteration when it has none. Arguments are cut from the names, so
// among runs of one benchmark with different arguments the first match in the results is the one
// shown.
Figure Find(const json& results, const std::string& benchmark, Kind kind, const std::string& counter) {
    Figure figure;
    bool seen = false;
    // A benchmark that runs once (ten minutes of play) has no aggregates: its one run is the figure.
    bool aggregated = false;
    // This has to be settled before an entry is picked. The single repetitions can stand ahead of
    // their median in the results, and taking the first entry that fits would show one repetition
    // as if it were the median.
    for (const json& entry : results.at("benchmarks"))
        if (BaseName(entry.value("run_name", entry.value("name", ""))) == benchmark && entry.value("run_type", "") == "aggregate")
            aggregated = true;
    for (const json& entry : results.at("benchmarks")) {
        if (BaseName(entry.value("run_name", entry.value("name", ""))) != benchmark) continue;
        // Set before the checks below, so a benchmark that was skipped keeps its own message and
        // is not reported as "not run".
        seen = true;
        if (entry.value("error_occurred", false)) {
            // Kept only provisionally: the search goes on, and a usable entry further down clears
            // the message and supplies the figure.
            figure.error = entry.value("error_message", std::string("skipped"));
            continue;
        }
        // With aggregates, the mean, the deviation and the single repetitions are passed over
        // until the median comes; without them, the first entry of type "iteration" is taken.
        if (aggregated ? entry.value("aggregate_name", "") != "median" : entry.value("run_type", "") != "iteration") continue;
        figure.label = entry.value("label", "");
        figure.error.clear();
        if (kind == Kind::Time) {
            // An entry without a time_unit counts as nanoseconds, so 2500000 becomes 0.0025 s.
            figure.value = ToSeconds(entry.at("real_time").get<double>(), entry.value("time_unit", "ns"));
        } else if (entry.contains(counter) && entry.at(counter).is_number()) {
            // Not scaled by time_unit, which describes the entry's times and not its counters.
            figure.value = entry.at(counter).get<double>();
        } else {
            // Also the outcome for a counter that was nan or infinite: main turns those into null
            // before parsing, and null is not a number.
            figure.error = "no counter " + counter;
        }
        return figure;
    }
    if (!seen) figure.error = "not run";
    return figure;
}

// Three significant figures in the unit that keeps the number readable.
std::string FormatSeconds(double seconds) {
    struct Unit {
        double scale;
        const char* name;
    };
    // Ordered from largest to smallest, because the loop stops at the first unit in which the
    // value reaches 1. 0.0032 s fails as seconds and becomes "3.20 ms"; 0.04 s becomes "40.0 ms".
    const Unit units[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "µs"}, {1e-9, "ns"}};
    for (const Unit& unit : units) {
        const double v = seconds / unit.scale;
        // Nanoseconds accept whatever is left, so a time under 1 ns still prints, with two
        // decimals: 0.0000000004 s gives "0.40 ns".
        if (v >= 1.0 || unit.scale == 1e-9) {
            char text[32];
            // The decimals shrink as the number grows: 3.20, 12.3, 123. The unit is chosen before
            // rounding, so 0.9996 s prints as "1000 ms" and not as "1.00 s".
            std::snprintf(text, sizeof text, v >= 100 ? "%.0f %s" : v >= 10 ? "%.1f %s" : "%.2f %s", v, unit.name);
            return text;
        }
    }
    return "0 s";
}

// For display alone. Verdicts are worked out from the unrounded value, so 149.6 MiB prints as "150
// MiB" and still meets a target of "< 150 MiB".
std::string Format(double value, Kind kind) {
    char text[32];
    switch (kind) {
        case Kind::Time:
        case Kind::Seconds:
            return FormatSeconds(value);
        case Kind::MiB:
            std::snprintf(text, sizeof text, "%.0f MiB", value);
            return text;
        case Kind::Count:
            // An exact zero prints bare, so that "no allocations" cannot be mistaken for a small
            // number rounded down. 0.5 gives "0.50", and 0.004 gives "4.0e-03".
            if (value == 0.0) return "0";
            std::snprintf(text, sizeof text, value >= 0.01 ? "%.2f" : "%.1e", value);
            return text;
    }
    return {};
}

// Treats the smaller figure as the better one and puts the larger on top, so the ratio is never
// below 1. A value of 0.065 against 0.050 reads "1.30× slower than the baseline", 0.002 against
// 0.024 reads "12.0× faster"; equal figures read "1.00× faster".
std::string Ratio(double value, double baseline) {
    char text[64];
    // A zero or negative figure has no meaningful ratio, and dividing by it must be avoided.
    if (value <= 0.0 || baseline <= 0.0) return "—";
    // Two figures below 10, so that a ratio near a stated limit (1.3×) shows which side it is on.
    const double ratio = baseline >= value ? baseline / value : value / baseline;
    std::snprintf(text, sizeof text, ratio < 10 ? "%.2f× %s than the baseline" : "%.1f× %s than the baseline", ratio,
                  baseline >= value ? "faster" : "slower");
    return text;
}

// The plain row the other helpers build on: wall time, no counter, no target and no baseline,
// unless one of them adds it.
Row Timed(std::string measure, std::string benchmark) {
    Row row;
    row.measure = std::move(measure);
    row.benchmark = std::move(benchmark);
    return row;
}

Row Counted(std::string measure, std::string benchmark, Kind kind, std::string counter) {
    Row row = Timed(std::move(measure), std::move(benchmark));
    row.kind = kind;
    row.counter = std::move(counter);
    return row;
}

// Takes the row by value and hands it back, as the helpers below do, so that calls can be nested
// inside the list in Rows.
Row WithBaseline(Row row, std::string benchmark, std::string name) {
    row.baselineBenchmark = std::move(benchmark);
    row.baselineName = std::move(name);
    return row;
}

// A target that is a multiple of the baseline's figure.
Row WithinOfBaseline(Row row, double times, std::string target) {
    // Needs a row that has been through WithBaseline, since main calls the test only when there is
    // a baseline figure. With times = 1.3 and a baseline of 0.050 s, 0.060 s meets and 0.070 s
    // misses.
    row.target = std::move(target);
    row.meetsAgainstBaseline = [times](double value, double baseline) { return value <= times * baseline; };
    return row;
}

// The test receives the raw figure: seconds for Time and Seconds rows, MiB or a plain count for
// the others. It decides the verdict only on a row without a baseline.
Row WithTarget(Row row, std::string target, std::function<bool(double)> meets) {
    row.target = std::move(target);
    row.meets = std::move(meets);
    return row;
}

// The order here is the order of the table, and several measures refer back to the row above them
// ("that walk", "its lowest", "that frame"), so such rows have to move together.
std::vector<Row> Rows() {
    // Inclusive, for targets written with "≤" and for "none", where a count of exactly 0 has to
    // pass.
    const auto atMost = [](double limit) { return [limit](double v) { return v <= limit; }; };
    // Strict, for targets written with "<". The limit is in the row's own unit: 40e-3 is 40 ms on
    // a timed row, while 150.0 on a MiB row is 150 MiB.
    const auto below = [](double seconds) { return [seconds](double v) { return v < seconds; }; };
    return {
        WithTarget(Timed("start-up headless, launch to the first frame's tick done (the game's line, read as it "
                         "arrives; `--headless --frames 1`, a returning player's save)",
                         "StartupHeadlessLaunchToFirstFrame"),
                   "< 40 ms", below(40e-3)),
        Timed("a one-frame run headless, launch to exit (`--headless --frames 1`, a returning player's save)",
              "StartupHeadlessLaunchToExit"),
        WithinOfBaseline(WithBaseline(Timed("start-up in a window under Xvfb, launch to the first frame presented "
                                            "(the game's line, read as it arrives; `--frames 1`, a returning "
                                            "player's save)",
                                            "StartupWindowedLaunchToFirstFrame"),
                                      "StartupBareWindowLaunchToFirstFrame",
                                      "a bare SDL program presenting one frame in the same window"),
                         1.3, "within 1.3× of the baseline"),
        Timed("a one-frame run in a window under Xvfb, launch to exit (`--frames 1`, a returning player's save)",
              "StartupWindowedLaunchToExit"),
        Counted("peak memory (max RSS) of that one-frame run in a window", "StartupWindowedLaunchToExit", Kind::MiB,
                "max_rss_MiB"),
        Timed("start-up with a 10 MB settings file of 588,000 keys, headless (refused unread: one line, exit 2)",
              "StartupHeadlessHugeSettings"),
        WithTarget(Timed("loading the menu scene to the end of its first frame, cold: the first load of a fresh "
                         "runtime, whose engine starts every system",
                         "ColdLoadMenuScene"),
                   "< 20 ms", below(20e-3)),
        WithTarget(Timed("loading the menu scene to the end of its first frame, warm: loaded again", "WarmLoadMenuScene"),
                   "< 20 ms", below(20e-3)),
        WithTarget(Timed("loading the game scene to the end of its first frame, dictionary included, cold: the first "
                         "puzzle opened in a fresh runtime",
                         "ColdLoadGameScene"),
                   "< 15 ms", below(15e-3)),
        WithTarget(Timed("loading the game scene to the end of its first frame, warm: loaded again", "WarmLoadGameScene"),
                   "< 15 ms", below(15e-3)),
        WithTarget(Timed("one menu frame with its clouds and fireflies, without drawing", "MenuFrame"), "< 0.2 ms",
                   below(0.2e-3)),
        Timed("one menu frame drawn in a window under Xvfb, vsync off (the game's own frame rate, paced at "
              "1,000 fps at most)",
              "WindowedMenuFrame"),
        WithTarget(Timed("the worst frame after the first one shown, of a walk in a window under Xvfb: the menu, the "
                         "selection, the first puzzle played to its ending, the interstitial, the selection again "
                         "(`glimora_frame_probe`, a fresh save, vsync off), the window's renderer",
                         "WalkWorstFrameWindowed"),
                   "≤ 33 ms", atMost(33e-3)),
        Counted("that walk's 95th percentile frame, the window's renderer", "WalkWorstFrameWindowed", Kind::Seconds,
                "p95_s"),
        Counted("the longest a screen of that walk waited for its pictures, the last frame on screen, the window's "
                "renderer",
                "WalkWorstFrameWindowed", Kind::Seconds, "longest_hold_s"),
        WithTarget(Timed("the worst frame of the same walk on SDL's software renderer in the window",
                         "WalkWorstFrameSoftware"),
                   "≤ 33 ms", atMost(33e-3)),
        Counted("that walk's 95th percentile frame, SDL's software renderer", "WalkWorstFrameSoftware", Kind::Seconds,
                "p95_s"),
        Counted("the longest a screen of that walk waited for its pictures, SDL's software renderer",
                "WalkWorstFrameSoftware", Kind::Seconds, "longest_hold_s"),
        WithTarget(Counted("peak memory (resident) of ten minutes of play by the bot in a window under Xvfb "
                           "(`GLIMORA_BENCH_LONG=1`)",
                           "WindowMemoryTenMinutesOfPlay", Kind::MiB, "peak_rss_MiB"),
                   "< 150 MiB", below(150.0)),
        Counted("its lowest after the first minute", "WindowMemoryTenMinutesOfPlay", Kind::MiB,
                "after_first_minute_min_MiB"),
        Counted("its highest after the first minute (flat: the same as the lowest)", "WindowMemoryTenMinutesOfPlay",
                Kind::MiB, "after_first_minute_max_MiB"),
        WithTarget(Timed("one game frame during a swipe, without drawing", "GameFrameDuringSwipe"), "< 0.1 ms",
                   below(0.1e-3)),
        WithinOfBaseline(WithBaseline(Timed("a drawn puzzle screen (the first puzzle, shipped content and art, "
                                            "offscreen at 540 x 960), steady: SDL's software renderer",
                                            "DrawPuzzleScreenSteadySdl"),
                                      "FullScreenBlendedCopySdl", "one full-screen blended copy, ARGB8888"),
                         2.5, "within 2.5× of the baseline"),
        Timed("the same screen's first drawing in a fresh runtime, every picture prepared: SDL's software renderer",
              "DrawPuzzleScreenFirstSdl"),
        WithinOfBaseline(WithBaseline(Timed("a drawn puzzle screen, steady: the built-in renderer, as headless runs draw",
                                            "DrawPuzzleScreenSteadyBuiltIn"),
                                      "FullScreenBlendedCopyBuiltIn", "one full-screen blended copy"),
                         2.5, "within 2.5× of the baseline"),
        Timed("the same screen's first drawing in a fresh runtime: the built-in renderer", "DrawPuzzleScreenFirstBuiltIn"),
        WithBaseline(Timed("building the word dictionary: `CWordDictionary`", "BM_DictionaryBuild_CWordDictionary"),
                     "BM_DictionaryBuild_SortedViews", "sorted `std::vector<std::string_view>`, `std::is_sorted`"),
        WithBaseline(Timed("a dictionary look-up, hit", "BM_DictionaryHas_Hit"), "BM_SortedViewsHas_Hit",
                     "binary search of those views"),
        WithBaseline(Timed("a dictionary look-up, miss", "BM_DictionaryHas_Miss"), "BM_SortedViewsHas_Miss",
                     "binary search of those views"),
        Timed("save of full progress (19 stages x 6 levels x 10 sub-levels, 355 KB), flushed to disk", "BM_SaveProgress"),
        Timed("load of that progress at start-up, with the level content, its checks and the reconciliation",
              "BM_LoadProgress"),
        WithBaseline(Timed("writing that progress as JSON text: our record writer", "BM_WriteProgressReflection"),
                     "BM_WriteProgressDirect", "direct string-append writer, same bytes"),
        Timed("level generation: the whole word content (`glimora-content`, build time only)", "MakeWordContent"),
        Counted("peak memory (max RSS) of a headless minute of play, drawn: a picture of every puzzle mid-play and at "
                "its ending (`--headless --autoplay --autoplay-shots DIR --frames 3600`)",
                "PeakMemoryHeadlessDrawnPlay", Kind::MiB, "max_rss_MiB"),
        Counted("peak memory (max RSS) of that minute drawing nothing, the floor (`--headless --autoplay --frames 3600`)",
                "PeakMemoryHeadlessUndrawnPlay", Kind::MiB, "max_rss_MiB"),
        Counted("one frame's update of a scene of 2,000 objects, per object", "BM_UpdateSceneFrame", Kind::Seconds,
                "per_object"),
        Counted("advancing 10,000 running move tweens by one frame, per tween", "BM_TweenMoveUpdate", Kind::Seconds,
                "per_tween"),
        WithTarget(Counted("heap allocations of that frame", "BM_TweenMoveUpdate", Kind::Count, "allocs_per_update"),
                   "none", atMost(0.0)),
        WithTarget(Counted("heap allocations of a sound request on a pool of 8 effect players", "SoundRequests",
                           Kind::Count, "allocs_per_request"),
                   "at most the delay timer (≤ 1)", atMost(1.0)),
        WithTarget(Timed("the first play of the first tap's effect (\"button\", 10 KB) on SDL_mixer, which reads and "
                         "decodes its file then: what that adds to the tap's frame",
                         "FirstPlayOfAnEffect"),
                   "well under a 33 ms frame (< 3 ms)", below(3e-3)),
        Timed("one frame of the main menu's fireflies", "BM_MenuFirefliesFrame"),
        Counted("longest frame with a catalogue of 100,000 apps from 127.0.0.1 (`glimora_promo_probe`)",
                "CrossPromoHugeCatalogue", Kind::Seconds, "longest_frame_s"),
        Counted("peak memory (max RSS) with that catalogue", "CrossPromoHugeCatalogue", Kind::MiB, "max_rss_MiB"),
        Counted("longest frame with 100 apps naming one 4096 x 4096 icon (a 10 MB PNG)", "CrossPromoHugePicture",
                Kind::Seconds, "longest_frame_s"),
        Counted("peak memory (max RSS) with that catalogue", "CrossPromoHugePicture", Kind::MiB, "max_rss_MiB"),
    };
}

// A bare "|" inside a cell would start a new column. The search moves on by two, past the
// backslash and the pipe just written; by less it would find the same pipe again and never end.
// "a|b" becomes "a\|b".
std::string Cell(std::string text) {
    for (std::size_t at = 0; (at = text.find('|', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\|");
    return text;
}

}  // namespace

// Parses the whole results file before printing, then looks up and judges one row at a time, and
// closes with a line on the machine. Exit code 2 means wrong arguments and 1 a file that is not
// JSON.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimora_bench_table RESULTS.json\n");
        return 2;
    }
    json results;
    try {
        // Google Benchmark writes a counter it cannot aggregate as a bare nan, which JSON lacks.
        const std::string text =
            std::regex_replace(ReadFile(argv[1]), std::regex(R"((:\s*)-?(nan|inf|infinity)\b)", std::regex::icase), "$1null");
        // A missing or empty file arrives here as an empty text, which is not valid JSON, so it
        // ends in the same message as a damaged one.
        results = json::parse(text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glimora_bench_table: %s is not a benchmark result: %s\n", argv[1], e.what());
        return 1;
    }

    // Printed after the parse has succeeded, so a rejected file leaves nothing on standard output,
    // not even a table head.
    std::printf("| measure | median | target | baseline (same run) | verdict |\n|---|---|---|---|---|\n");
    for (const Row& row : Rows()) {
        const Figure figure = Find(results, row.benchmark, row.kind, row.counter);
        std::string measure = row.measure;
        if (!figure.label.empty()) measure += " (" + figure.label + ")";
        std::string median = figure.value ? Format(*figure.value, row.kind) : figure.error;
        std::string baseline = "—";
        std::string verdict;
        // Comes before the baseline and target checks, which need a value. The baseline is not
        // looked up in this case, and its cell stays "—".
        if (!figure.value) {
            verdict = "not measured";
        } else if (!row.baselineBenchmark.empty()) {
            // Uses the row's own kind and counter, so that both figures are in the same unit and
            // their ratio means something.
            const Figure base = Find(results, row.baselineBenchmark, row.kind, row.counter);
            if (base.value) {
                baseline = row.baselineName + ": " + Format(*base.value, row.kind);
                verdict = Ratio(*figure.value, *base.value);
                // Rows whose baseline is there for comparison show the ratio alone; those with a
                // limit get "; meets" or "; misses" after it.
                if (row.meetsAgainstBaseline)
                    verdict += row.meetsAgainstBaseline(*figure.value, *base.value) ? "; meets" : "; misses";
            } else {
                // The row's own median is still printed; the baseline's name and the reason it has
                // no figure take the place of its value.
                baseline = row.baselineName + ": " + base.error;
                verdict = "no baseline";
            }
        } else if (row.meets) {
            verdict = row.meets(*figure.value) ? "meets" : "misses";
        } else {
            verdict = "no target";
        }
        // Each cell is escaped by itself, because the pipes of the format string have to stay bare
        // to separate the columns.
        std::printf("| %s | %s | %s | %s | %s |\n", Cell(measure).c_str(), Cell(median).c_str(), Cell(row.target).c_str(),
                    Cell(baseline).c_str(), Cell(verdict).c_str());
    }

    // Falls back to an empty object when the results carry no context, so the lookups below find
    // their defaults and the closing line is still printed.
    const json& context = results.value("context", json::object());
    std::string load;
    // The tests run in this order so that at(0) is reached only for an array with something in it;
    // otherwise load stays empty and the line omits the load average.
    if (context.contains("load_avg") && context.at("load_avg").is_array() && !context.at("load_avg").empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", context.at("load_avg").at(0).get<double>());
        load = text;
    }
    // The repetition count comes from the first entry and stands for the whole run; an empty list
    // of benchmarks gives 0.
    std::printf("\nMedians of %d repetitions, %s, %d CPUs at %d MHz%s.\n",
                results.at("benchmarks").empty() ? 0 : results.at("benchmarks").at(0).value("repetitions", 0),
                context.value("date", std::string("undated")).c_str(), context.value("num_cpus", 0),
                context.value("mhz_per_cpu", 0), load.empty() ? "" : (", load average " + load).c_str());
    // Missed targets and unmeasured rows do not change the exit code; they show in the verdict
    // column alone.
    return 0;
}
