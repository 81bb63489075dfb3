// Plays an input script (taps, drags, keys, waits, screenshots, state dumps) into a running world,
// counting frame time so that a scripted run repeats itself. Besides the input, a script can play
// what the system tells the app: "focus off" / "focus on" (the window or the phone's foreground
// lost or gained), "pause" / "resume" (sent to the background or minimised, and back).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {
class World;
class InputSystem;
class IRenderer;
}  // namespace Platform

namespace Glimora::App {

struct ScriptError {
    // One line: "<file>:<line>: <what was expected>", or "cannot read the script: <why>".
    std::string message;
};

class ScriptPlayer {
public:
    // The pointer the script presses with.
    static constexpr int kPointerId = 0;

    // A script of a hundred thousand lines is still far below this; anything larger is refused unread.
    static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

    // Reads and parses a regular file of at most kMaxFileBytes; anything else (a directory, a
    // device, a pipe, a larger file) is one error without reading it.
    static std::variant<ScriptPlayer, ScriptError> Load(const std::filesystem::path& file);
    // Every line is checked here, so that a mistake at the end of a script shows before anything runs.
    static std::variant<ScriptPlayer, ScriptError> Parse(std::string_view text, const std::string& fileName);

    // Call once per frame before the world ticks, with that frame's dt: runs what is due in this
    // frame. False once the script has ended (after its last command, or at quit).
    bool Step(float dt, Platform::World& world, Platform::InputSystem& input, Platform::IRenderer* renderer);
    bool Finished() const { return m_next >= m_commands.size(); }
    // The script ended with quit: the program should stop without running this frame.
    bool QuitReached() const { return m_quitReached; }

    // Deterministic text of the world's state: no positions, times or frame counts, so that a
    // windowed and a headless run of one script agree.
    static std::string StateDump(const Platform::World& world, const Platform::InputSystem& input);

private:
    enum class Op { Tap, Press, PressWord, Drag, Swipe, Spell, Key, Wait, Screenshot, Dump, Focus, Pause, Resume, Quit };
    struct Command {
        Op op = Op::Quit;
        int line = 0;
        bool canvasUnits = false;  // points are canvas units, not screen pixels
        Platform::Vector2 from;
        Platform::Vector2 to;
        std::vector<Platform::Vector2> points;  // a swipe's corners
        double seconds = 0.0;
        std::string word;  // key name, file name, object name or the word to spell
        bool flag = false;  // focus: on
    };

    ScriptPlayer(std::string fileName, std::vector<Command> commands)
        : m_fileName(std::move(fileName)), m_commands(std::move(commands)) {}

    // Starts the command, or carries on with it; true when it is done within this frame.
    bool Advance(const Command& command, float dt, Platform::World& world, Platform::InputSystem& input,
                 Platform::IRenderer* renderer);
    std::string Where(const Command& command) const;
    // How long the drag of the command takes; a spelled word's depends on its path.
    double Seconds(const Command& command) const;

    std::string m_fileName;
    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    // The drag at m_next has pressed; it moves along m_path in the frames that follow.
    bool m_dragPressed = false;
    std::vector<Platform::Vector2> m_path;  // screen pixels
    double m_elapsed = 0.0;  // frame time spent on the command at m_next
    bool m_quitReached = false;
};

}  // namespace Glimora::App
