/*
 * Turns the argument list into a CommandLine or a one-line error, and writes the help text, both
 * from one table of options. ParseCommandLine looks each argument up in the table, finds its value
 * after an equals sign or in the next argument, and lets the entry's apply function check and
 * store it. The first error ends the parsing, and what was gathered until then is dropped.
 * UsageText walks the same table, so a new entry is accepted and documented at once. Nothing is
 * carried out here: --help, for one, only sets a flag for the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace Glimora::App {

namespace {

// One row of the table. valueName does double duty: the help prints it, and ParseCommandLine takes
// a value only when it is not empty. A flag's apply is called with an empty text and ignores it.
struct Option {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    std::function<std::optional<std::string>(CommandLine&, const std::string&)> apply;  // error text or none
};

// Shared by the options that take a path. The empty text that "--assets=" yields is refused, so a
// target that is set holds a non-empty path. An option given twice keeps its last value.
std::optional<std::string> SetPath(std::optional<std::filesystem::path>& target, const std::string& value,
                                   std::string_view option) {
    if (value.empty()) return "option " + std::string(option) + " needs a non-empty path";
    target = value;
    return std::nullopt;
}

// The table is built on the first call and lives until the program ends, which lets
// ParseCommandLine point into it. Its order is the order of the help.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", "", "show this help and exit",
         [](CommandLine& c, const std::string&) { return c.help = true, std::optional<std::string>{}; }},
        {"--version", "", "show the version and exit",
         [](CommandLine& c, const std::string&) { return c.version = true, std::optional<std::string>{}; }},
        {"--headless", "", "run without a window or sound device, with a fixed frame step",
         [](CommandLine& c, const std::string&) { return c.headless = true, std::optional<std::string>{}; }},
        {"--frames", "N", "run N frames, then exit",
         [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
             std::uint64_t n = 0;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
             // from_chars stops at the first character that does not fit, so the end is checked
             // too: "12x" parses 12 but leaves the x and is refused. An empty text, a minus sign
             // and a number too large for 64 bits are refused as well; 0 passes.
             if (ec != std::errc() || end != v.data() + v.size())
                 return "option --frames needs a whole number of frames, not '" + v + "'";
             c.frames = n;
             return std::nullopt;
         }},
        {"--data-dir", "DIR", "keep saved progress in DIR",
         [](CommandLine& c, const std::string& v) { return SetPath(c.dataDir, v, "--data-dir"); }},
        {"--assets", "DIR", "load the game's assets from DIR",
         [](CommandLine& c, const std::string& v) { return SetPath(c.assetsDir, v, "--assets"); }},
        {"--settings", "FILE", "read settings from the JSON file FILE over the shipped defaults",
         [](CommandLine& c, const std::string& v) { return SetPath(c.settingsFile, v, "--settings"); }},
        {"--script", "FILE", "play the input script FILE (taps, drags, keys, waits, screenshots, dumps)",
         [](CommandLine& c, const std::string& v) { return SetPath(c.scriptFile, v, "--script"); }},
        {"--autoplay", "", "let a bot play through the puzzles with the pointer, as a person would",
         [](CommandLine& c, const std::string&) { return c.autoplay = true, std::optional<std::string>{}; }},
        {"--autoplay-shots", "DIR", "with --autoplay, save screenshots of every puzzle and ending into DIR",
         [](CommandLine& c, const std::string& v) { return SetPath(c.autoplayShots, v, "--autoplay-shots"); }},
        {"--seed", "N", "draw every random choice of the game (shuffles, particles, the bot) from N, so that "
                        "a run repeats itself (headless runs use 20261223 unless given)",
         [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
             // The type sets the range: 4294967295 fits in 32 bits, while 4294967296 is reported
             // as out of range instead of wrapping round to 0.
             std::uint32_t n = 0;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
             if (ec != std::errc() || end != v.data() + v.size())
                 return "option --seed needs a whole number from 0 to 4294967295, not '" + v + "'";
             c.seed = n;
             return std::nullopt;
         }},
        {"--date", "YYYY-MM-DD", "take that day as today for the daily puzzle (headless runs take 2026-12-25 "
                                 "unless given; a window takes the device's date)",
         [](CommandLine& c, const std::string& v) -> std::optional<std::string> {
             c.date = Platform::ParseIsoDate(v);
             if (!c.date) return "option --date needs a day of the calendar as YYYY-MM-DD, not '" + v + "'";
             return std::nullopt;
         }},
        {"--screenshot", "FILE", "save the last frame as a PNG file at exit",
         [](CommandLine& c, const std::string& v) { return SetPath(c.screenshotFile, v, "--screenshot"); }},
        {"--verbose", "", "print every line of the log on the terminal, not only warnings and errors",
         [](CommandLine& c, const std::string&) { return c.verbose = true, std::optional<std::string>{}; }},
    };
    return options;
}

}  // namespace

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto eq = arg.find('=');
        // Only an argument that starts with "--" gets a name; any other gets an empty one, which
        // matches no row. In "--frames=10" the equals sign is at 8, so the name is "--frames".
        // Without an equals sign eq is npos and substr takes the whole text.
        const std::string_view name = std::string_view(arg).substr(0, arg.rfind("--", 0) == 0 ? eq : 0);
        const Option* option = nullptr;
        for (const Option& o : Options())
            if (o.name == name) option = &o;
        if (option == nullptr) return CommandLineError{"unknown option '" + arg + "' (see --help)"};

        std::string value;
        if (option->valueName.empty()) {
            // The test is for the equals sign and not for a value, so "--headless=" is refused
            // like "--headless=1".
            if (eq != std::string::npos) return CommandLineError{"option " + std::string(name) + " takes no value"};
        } else if (eq != std::string::npos) {
            // Only the first equals sign separates: "--script=a=b" gives the value "a=b".
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // Moving i on keeps the loop from reading the value as an option of its own.
            value = args[++i];
        } else {
            return CommandLineError{"option " + std::string(name) + " needs a value " +
                                    std::string(option->valueName)};
        }
        if (auto error = option->apply(result, value)) return CommandLineError{*error};
    }
    return result;
}

std::string UsageText() {
    std::string text = "Usage: glimora-word [options]\n\nGlimora Word, a word puzzle game.\n\nOptions:\n";
    for (const Option& o : Options()) {
        std::string left = "  " + std::string(o.name);
        if (!o.valueName.empty()) left += " " + std::string(o.valueName);
        // The help column starts at 22, or two spaces after a longer left part. "  --help" is
        // padded from 8 to 22, while "  --autoplay-shots DIR" is 22 long already and grows to 24.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + std::string(o.help) + "\n";
    }
    text += "\nKeys in the window:\n"
            "  a letter            join the first free wheel letter that shows it\n"
            "  Backspace, Enter    take the last letter off; submit the word\n"
            "  Space, Escape       shuffle the wheel; close a message, or go back to the menu\n"
            "  F11, Alt+Enter      fill the screen, or go back to the window's own size\n";
    text += "\nFiles:\n"
            "  $XDG_DATA_HOME/glimora-word (else ~/.local/share/glimora-word)\n"
            "                      the progress, the window's size and the cached pictures\n"
            "  $XDG_STATE_HOME/glimora-word/glimora-word.log (else ~/.local/state/glimora-word)\n"
            "                      every line of the log of the last run; .log.1 and .log.2 the runs before\n";
    return text;
}

}  // namespace Glimora::App
