/*
 * Turns a text script into a list of checked commands and then plays them, frame by frame, into
 * the input system and the world. Load reads the text and hands it to Parse, which stops at the
 * first bad line, so a player exists only for a script that parsed as a whole. Step runs commands
 * in order until one needs more time; m_next, m_elapsed, m_dragPressed and m_path carry that
 * command over to the next call. The helpers at the top split and check the text, find shown
 * objects, convert points and write the lines of a state dump.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "app/AutoPlayer.h"
#include "app/GameStateJson.h"
#include "app/WheelPath.h"
#include "glimora/word/core/meaning/GWBoardWordTap.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"
#include "platform/core/FloatChars.h"
#include "platform/files/Files.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Glimora::App {

namespace {

// Frame times are floats summed over many frames; without some slack a wait of 0.3 s at a
// 0.1 s step would take a fourth frame.
constexpr double kTimeSlack = 1e-5;
constexpr float kDefaultDragSeconds = 0.3f;
// A swipe through several points takes this long from one to the next, like a quick finger.
constexpr double kSecondsPerSwipeStep = 0.12;

// The point a fraction t (0..1) along a path whose legs take equal time.
Platform::Vector2 AlongPath(const std::vector<Platform::Vector2>& path, float t) {
    // An empty path gives the origin and a single point gives itself, so below there is at least
    // one leg and path.size() - 2 cannot wrap round.
    if (path.size() < 2) return path.empty() ? Platform::Vector2() : path.front();
    const float legs = static_cast<float>(path.size() - 1);
    const float at = std::clamp(t, 0.0f, 1.0f) * legs;
    // Three points make two legs: t = 0.75 gives at = 1.5, the middle of leg 1. At t = 1 the min
    // keeps leg at 1 with a fraction of 1, which is the last point, instead of reading past the
    // end.
    const auto leg = std::min(static_cast<std::size_t>(at), path.size() - 2);
    return Platform::Vector2::Lerp(path[leg], path[leg + 1], at - static_cast<float>(leg));
}

// The words are views into the line, so they last only as long as the text behind it. A run of
// blanks and tabs is one separator and there is no quoting, so an argument with a space in it
// counts as two.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        // npos is the largest size_t, so the min turns "no more blanks" into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The carriage return is stripped too, so a script with Windows line ends parses like any other.
std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// The whole word has to be used up by the number, so "12px" gives none. Infinity and NaN are
// refused as well: a wait of infinite length would never end.
std::optional<float> ParseNumber(std::string_view word) {
    float value = 0.0f;
    const auto [end, ec] = Platform::ParseFloat(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Line feeds are escaped, so a label of several lines still takes one line in the dump, and quotes
// and backslashes are escaped so that the closing quote stays clear.
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') quoted += "\\n";
        else if (c == '"' || c == '\\') quoted += std::string{'\\', c};
        else quoted += c;
    }
    return quoted + "\"";
}

std::string_view EventName(Platform::PointerEventType type) {
    switch (type) {
        case Platform::PointerEventType::Click: return "Click";
        case Platform::PointerEventType::Down: return "Down";
        case Platform::PointerEventType::Up: return "Up";
        case Platform::PointerEventType::BeginDrag: return "BeginDrag";
        case Platform::PointerEventType::Drag: return "Drag";
        case Platform::PointerEventType::EndDrag: return "EndDrag";
    }
    return "?";
}

// The box round an object's (possibly turned and scaled) rectangle in its canvas's units, as
// "[left bottom width height]", origin at the canvas's centre and y up, rounded to whole units.
std::string CanvasBox(const Platform::SceneObject& object, const Platform::Canvas& canvas) {
    const Platform::Rect local = object.Rect().LocalRect();
    const Platform::Affine2D toScreen = object.Rect().WorldMatrix();
    const Platform::Vector2 corners[] = {{local.x, local.y},
                                         {local.x + local.width, local.y},
                                         {local.x, local.y + local.height},
                                         {local.x + local.width, local.y + local.height}};
    // Once an object is turned, any corner can be the outermost one, so all four are mapped to the
    // screen and the box grows to hold them.
    Platform::Vector2 low = toScreen.Apply(corners[0]), high = low;
    for (const Platform::Vector2& corner : corners) {
        const Platform::Vector2 p = toScreen.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // A canvas without a positive scale is measured in screen pixels, which keeps the divisions
    // below from dividing by zero.
    const float scale = canvas.ScaleFactor() > 0.0f ? canvas.ScaleFactor() : 1.0f;
    const Platform::Vector2 centre = canvas.ScreenSize() / 2.0f;
    // Hundredths first, which takes off the float noise of moves summed in another order (a value
    // on a half then always rounds the same way), then whole units; a -0.2 shows as 0, not "-0".
    const auto units = [](float value) {
        // 12.499998 becomes 1250 hundredths, so 12.5, and lround takes halves away from zero to
        // 13, just as it does for an exact 12.5.
        return std::to_string(std::lround(std::round(static_cast<double>(value) * 100.0) / 100.0));
    };
    const Platform::Vector2 lowUnits = (low - centre) / scale, highUnits = (high - centre) / scale;
    // The size comes from the unrounded edges, so left plus width can differ by one from the
    // rounded right edge: edges at 0.4 and 10.6 print 0 and a width of 10.
    return "[" + units(lowUnits.x) + " " + units(lowUnits.y) + " " + units(highUnits.x - lowUnits.x) + " " +
           units(highUnits.y - lowUnits.y) + "]";
}

// Objects under a canvas end their line with their box in that canvas's units.
void DumpObject(const Platform::SceneObject& object, int depth, const Platform::Canvas* canvas, std::string& out) {
    // An inactive object leaves out its whole subtree, even children that are active themselves.
    if (!object.ActiveSelf()) return;
    // A nested canvas takes over for its own object and everything below it; siblings keep the
    // outer one, because the pointer is passed by value.
    if (const auto* own = object.GetComponent<Platform::Canvas>()) canvas = own;
    out += std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') + object.Name();
    if (const auto* text = object.GetComponent<Platform::Text>(); text && text->Enabled()) out += " " + Quote(text->text);
    if (canvas != nullptr) out += " " + CanvasBox(object, *canvas);
    out += "\n";
    for (const auto& child : object.Children()) DumpObject(*child, depth + 1, canvas, out);
}

// The last shown object, in drawing order (so the topmost), that shows the word, its letter case
// ignored: a label with that text, or the tap area of the board row of that word.
const Platform::SceneObject* FindShownWord(const Platform::SceneObject& object, std::string_view word,
                                           const Platform::SceneObject* found = nullptr) {
    // The match so far is handed back, so a hidden subtree does not lose what was found before it.
    if (!object.ActiveSelf()) return found;
    if (const auto* text = object.GetComponent<Platform::Text>();
        text && text->Enabled() && Kestrum::StringExt::IsEqual(text->text, word))
        found = &object;
    if (const auto* row = object.GetComponent<Glimora::Word::GWBoardWordTap>();
        row && row->m_area != nullptr && Kestrum::StringExt::IsEqual(row->Word(), word))
        found = row->m_area;
    // Each child starts from the match so far and replaces it with its own, which is how the last
    // one in the walk wins.
    for (const auto& child : object.Children()) found = FindShownWord(*child, word, found);
    return found;
}

// The canvas origin is the centre of the screen. With a scale of 2 on a 1000 by 800 screen, (10,
// -20) becomes (520, 360). Without a canvas in the world the point is taken as pixels.
Platform::Vector2 ToScreen(Platform::Vector2 point, bool canvasUnits, const Platform::World& world) {
    if (!canvasUnits) return point;
    const auto* canvas = world.FindComponent<Platform::Canvas>();
    if (canvas == nullptr) return point;
    return point * canvas->ScaleFactor() + canvas->ScreenSize() / 2.0f;
}

}  // namespace

std::variant<ScriptPlayer, ScriptError> ScriptPlayer::Load(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = Platform::Files::ReadText(file, &error, kMaxFileBytes);
    if (!text) return ScriptError{"cannot read the script: " + error};
    return Parse(*text, file.string());
}

std::variant<ScriptPlayer, ScriptError> ScriptPlayer::Parse(std::string_view text, const std::string& fileName) {
    // One row per command word. A word and its -px twin share an Op and differ only in
    // canvasUnits. A new Op needs a row here, a case in the switch below and one in Advance;
    // expects completes the error text "<name> expects ...".
    struct Syntax {
        std::string_view name;
        Op op;
        bool canvasUnits;
        std::string_view expects;
    };
    static constexpr Syntax kSyntax[] = {
        {"tap", Op::Tap, true, "two numbers X Y"},
        {"tap-px", Op::Tap, false, "two numbers X Y"},
        {"drag", Op::Drag, true, "four numbers X1 Y1 X2 Y2 and optionally SECONDS (zero or more)"},
        {"drag-px", Op::Drag, false, "four numbers X1 Y1 X2 Y2 and optionally SECONDS (zero or more)"},
        {"press", Op::Press, false, "one object name"},
        {"press-word", Op::PressWord, false, "one word shown on the board or on a label"},
        {"swipe", Op::Swipe, true, "pairs of numbers X Y for at least two points"},
        {"spell", Op::Spell, false, "one word to swipe over the letter wheel"},
        {"key", Op::Key, false, "one key name"},
        {"wait", Op::Wait, false, "one number of SECONDS (zero or more)"},
        {"screenshot", Op::Screenshot, false, "one file name"},
        {"dump", Op::Dump, false, "one file name"},
        {"focus", Op::Focus, false, "on or off"},
        {"pause", Op::Pause, false, "nothing after it"},
        {"resume", Op::Resume, false, "nothing after it"},
        {"quit", Op::Quit, false, "nothing after it"},
    };

    std::vector<Command> commands;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a line feed ends at text.size(); pos then lands one past it and the
        // loop stops.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in an editor.
        ++lineNumber;
        // Only a # at the start of a line makes a comment; later in the line it is part of an
        // argument. Past this check the line has at least one word, which words[0] relies on.
        if (line.empty() || line.front() == '#') continue;

        const auto words = SplitWords(line);
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax)
            if (s.name == words[0]) syntax = &s;
        if (syntax == nullptr) {
            std::string known;
            for (const Syntax& s : kSyntax) known += (known.empty() ? "" : ", ") + std::string(s.name);
            return ScriptError{where + "unknown command " + Quote(words[0]) + ", expected one of " + known};
        }

        const std::vector<std::string_view> args(words.begin() + 1, words.end());
        std::vector<float> numbers;
        for (const auto arg : args)
            if (const auto n = ParseNumber(arg)) numbers.push_back(*n);
        // Also true when there are no arguments at all, so the cases below check the count as
        // well.
        const bool allNumbers = numbers.size() == args.size();

        Command command;
        command.op = syntax->op;
        command.line = lineNumber;
        command.canvasUnits = syntax->canvasUnits;
        bool valid = false;
        switch (syntax->op) {
            case Op::Tap:
                valid = allNumbers && numbers.size() == 2;
                if (valid) command.from = command.to = {numbers[0], numbers[1]};
                break;
            case Op::Drag:
                // A time of 0 is allowed: the drag then presses, moves and lets go within one
                // frame.
                valid = allNumbers && (numbers.size() == 4 || (numbers.size() == 5 && numbers[4] >= 0.0f));
                if (valid) {
                    command.from = {numbers[0], numbers[1]};
                    command.to = {numbers[2], numbers[3]};
                    command.seconds = numbers.size() == 5 ? numbers[4] : kDefaultDragSeconds;
                }
                break;
            case Op::Swipe:
                valid = allNumbers && numbers.size() >= 4 && numbers.size() % 2 == 0;
                for (std::size_t i = 0; valid && i < numbers.size(); i += 2) command.points.push_back({numbers[i], numbers[i + 1]});
                // A swipe through three points has two legs and takes 0.24 s.
                command.seconds = kSecondsPerSwipeStep * static_cast<double>(command.points.size() - 1);
                break;
            case Op::Spell:
            case Op::Press:
            case Op::PressWord:
                valid = args.size() == 1;
                if (valid) command.word = std::string(args[0]);
                break;
            case Op::Wait:
                valid = allNumbers && numbers.size() == 1 && numbers[0] >= 0.0f;
                if (valid) command.seconds = numbers[0];
                break;
            case Op::Key:
            case Op::Screenshot:
            case Op::Dump:
                valid = args.size() == 1;
                if (valid) command.word = std::string(args[0]);
                break;
            case Op::Focus:
                valid = args.size() == 1 && (args[0] == "on" || args[0] == "off");
                command.flag = valid && args[0] == "on";
                break;
            case Op::Pause:
            case Op::Resume:
            case Op::Quit:
                valid = args.empty();
                break;
        }
        if (!valid)
            return ScriptError{where + std::string(syntax->name) + " expects " + std::string(syntax->expects) +
                               ", got " + Quote(line)};
        commands.push_back(std::move(command));
    }
    // A script of nothing but blank lines and comments is valid: it has no commands, and Step
    // returns false on the first call.
    return ScriptPlayer(fileName, std::move(commands));
}

bool ScriptPlayer::Step(float dt, Platform::World& world, Platform::InputSystem& input, Platform::IRenderer* renderer) {
    // Commands that take no time follow each other within one frame. The loop leaves with true at
    // the first one that has to wait for the next frame.
    while (m_next < m_commands.size()) {
        if (!Advance(m_commands[m_next], dt, world, input, renderer)) return true;
        // The state of a command is cleared before the next one starts. Time beyond its end is
        // dropped, not passed on to the next command.
        m_dragPressed = false;
        m_elapsed = 0.0;
        ++m_next;
        // Commands after quit are not run; Finished also turns true here.
        if (m_quitReached) m_next = m_commands.size();
    }
    return false;
}

bool ScriptPlayer::Advance(const Command& command, float dt, Platform::World& world, Platform::InputSystem& input,
                           Platform::IRenderer* renderer) {
    // The frame in which a wait or drag begins counts towards it: its tick comes after this call.
    switch (command.op) {
        case Op::Tap: {
            const auto point = ToScreen(command.from, command.canvasUnits, world);
            // Down and up are sent in the same call, so a tap takes no frame time.
            input.PointerDown(kPointerId, point);
            input.PointerUp(kPointerId, point);
            return true;
        }
        case Op::Press: {
            // Looked up when the command runs, since the objects shown depend on what the script
            // has done so far. A missing object is logged and counts as done, so the script goes
            // on.
            const Platform::SceneObject* object = FindActiveObject(world, command.word);
            if (object == nullptr) {
                world.GetLog().Warning(Where(command) + "press " + command.word + " skipped: no such object is shown");
                return true;
            }
            const auto point = ScreenCentreOf(*object);
            input.PointerDown(kPointerId, point);
            input.PointerUp(kPointerId, point);
            return true;
        }
        case Op::PressWord: {
            const Platform::SceneObject* object = nullptr;
            // The match is carried from root to root, so a later root wins over an earlier one.
            for (const auto& root : world.Roots()) object = FindShownWord(*root, command.word, object);
            if (object == nullptr) {
                world.GetLog().Warning(Where(command) + "press-word " + command.word + " skipped: no such word is shown");
                return true;
            }
            const auto point = ScreenCentreOf(*object);
            input.PointerDown(kPointerId, point);
            input.PointerUp(kPointerId, point);
            return true;
        }
        case Op::Drag:
        case Op::Swipe:
        case Op::Spell: {
            // First call for this command: the path is worked out from the world as it is now and
            // kept in pixels. Letters or a canvas that move during the drag do not change it.
            if (!m_dragPressed) {
                m_path.clear();
                if (command.op == Op::Spell) {
                    auto path = WheelPathFor(world, command.word);
                    if (!path) {
                        world.GetLog().Warning(Where(command) + "spell " + command.word + " skipped: the wheel cannot spell it");
                        // Nothing has been pressed yet, so there is no pointer to let go.
                        return true;
                    }
                    m_path = std::move(*path);
                } else {
                    const std::vector<Platform::Vector2> corners =
                        command.op == Op::Drag ? std::vector<Platform::Vector2>{command.from, command.to} : command.points;
                    for (const auto& p : corners) m_path.push_back(ToScreen(p, command.canvasUnits, world));
                }
                m_dragPressed = true;
                // The path has at least one point here: Parse asks for two points or more, and
                // WheelPathFor returns none rather than an empty path.
                input.PointerDown(kPointerId, m_path.front());
            } else if (m_elapsed + kTimeSlack < Seconds(command)) {
                // Reached from the second frame on; the exact last point is left to the block
                // below.
                input.PointerMove(kPointerId, AlongPath(m_path, static_cast<float>(m_elapsed / Seconds(command))));
            }
            // Checked in the pressing frame too, for drags of no length. A drag of 0.3 s at 0.1 s
            // a frame presses in the first frame, moves to one third and two thirds of the way,
            // and ends in the fourth.
            if (m_elapsed + kTimeSlack >= Seconds(command)) {
                // The pointer is moved to the exact end before it is let go, so where the drag
                // ends does not depend on the frame rate.
                input.PointerMove(kPointerId, m_path.back());
                input.PointerUp(kPointerId, m_path.back());
                return true;
            }
            m_elapsed += dt;
            return false;
        }
        case Op::Wait:
            // Tested before this frame is added, so a wait of 0 takes no frame. A wait of 0.25 s
            // at 0.1 s a frame is done on the fourth call, after three frames.
            if (m_elapsed + kTimeSlack >= command.seconds) return true;
            m_elapsed += dt;
            return false;
        case Op::Key:
            input.Key(Platform::KeyEvent(command.word, true));
            input.Key(Platform::KeyEvent(command.word, false));
            return true;
        // The world is drawn afresh first, so the picture shows it as the commands before this one
        // left it, ahead of this frame's tick.
        case Op::Screenshot:
            // The renderer reports its own write errors.
            if (renderer == nullptr)
                world.GetLog().Warning(Where(command) + "screenshot " + command.word + " skipped: there is no renderer");
            else
                renderer->DrawFrame(world), renderer->SaveScreenshot(command.word);
            return true;
        case Op::Dump: {
            // An earlier dump of that name is replaced. Binary mode keeps line feeds as they are
            // on every platform, so dumps can be compared byte by byte.
            std::ofstream out(command.word, std::ios::binary | std::ios::trunc);
            // A ".json" dump is the game's state for machines; any other is the readable tree.
            const bool json = command.word.size() > 5 && command.word.compare(command.word.size() - 5, 5, ".json") == 0;
            out << (json ? GameStateJson(world) : StateDump(world, input));
            // Closing flushes what is still buffered, so the check below catches a failed write as
            // well as a file that did not open.
            out.close();
            if (!out) world.GetLog().Error(Where(command) + "cannot write the state dump " + command.word);
            return true;
        }
        case Op::Focus:
            // As the window's focus events do: a press in progress is let go.
            if (!command.flag) input.CancelPointers();
            world.NotifyFocus(command.flag);
            return true;
        case Op::Pause:
            // Held pointers are let go before the world hears of the pause, so resume has none to
            // deal with.
            input.CancelPointers();
            world.NotifyPause(true);
            return true;
        case Op::Resume:
            world.NotifyPause(false);
            return true;
        case Op::Quit:
            // Step reads this flag as soon as the call returns and drops the rest of the script.
            m_quitReached = true;
            world.RequestQuit(0);
            return true;
    }
    return true;
}

// For a spelled word this is right only once m_path has been built, so Advance asks after the
// press. It counts letters, not legs: five letters take 0.6 s, which is 0.15 s for each of the
// four legs, and a single letter is still held for 0.12 s.
double ScriptPlayer::Seconds(const Command& command) const {
    if (command.op == Op::Spell) return kSecondsPerSwipeStep * static_cast<double>(m_path.size());
    return command.seconds;
}

std::string ScriptPlayer::Where(const Command& command) const {
    return m_fileName + ":" + std::to_string(command.line) + ": ";
}

std::string ScriptPlayer::StateDump(const Platform::World& world, const Platform::InputSystem& input) {
    const auto& scene = world.ActiveScene();
    std::string out = "scene: " + scene.name + " (build index " + std::to_string(scene.buildIndex) + ")\nobjects:\n";
    // The walk starts without a canvas, so objects outside one are listed without a box.
    for (const auto& root : world.Roots()) DumpObject(*root, 0, nullptr, out);
    out += "events:\n";
    // The input system keeps a run of drags on one object as one entry, since how many moves a
    // drag makes follows the frame rate.
    for (const auto& e : input.Delivered()) out += "  " + std::string(EventName(e.type)) + " " + e.objectName + "\n";
    const auto* engine = Kestrum::Core::KesEngine::Instance();
    const auto* audio = engine ? engine->GetSystem<Kestrum::Audio::AudioSystem>() : nullptr;
    // Without an engine or its audio system the dump ends after the events, with no "sounds:"
    // heading; a heading with nothing under it means that no track is set.
    if (audio == nullptr) return out;
    out += "sounds:\n";
    // Only the track: how far a fade has got, and which short effects still sound, follow the
    // device's clock, which a window's sound card keeps in real time.
    if (const auto* bgm = audio->GetManager<Kestrum::Audio::BgmManager>(); bgm && bgm->m_sourceSound)
        if (!bgm->m_sourceSound->GetAudioName().empty())
            out += "  music " + std::string(bgm->m_sourceSound->GetAudioName()) + "\n";
    return out;
}

}  // namespace Glimora::App
