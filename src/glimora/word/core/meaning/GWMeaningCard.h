// The meaning card of the puzzle screen: a small view over everything else that shows a word as
// its title and the word's short meaning under it, wrapped over a few lines. A tap anywhere closes
// it, and so do Escape, Enter and Space while it is open. Opened by a tap on a found board word,
// on a word of the bonus-word book or on a word of the ending's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glimora/word/core/game/GWViewKeys.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/core/Math.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWMeaningBook;

class GWMeaningCard : public Platform::ComponentOf<GWMeaningCard>,
                      public Kestrum::Word::Assembling::IGameObject,
                      public Platform::IKeyHandler {
public:
    static constexpr const char* kScreenId = "meaning";

    // How the card is laid out, in the panel's units; the panel grows with the lines.
    struct Layout {
        std::size_t charactersPerLine = 36;  // a line of the meaning at its font size, about
        float lineHeight = 58.0f;
        float firstLineFromTop = 200.0f;  // the first line's centre below the panel's top edge
        float heightWithoutLines = 300.0f;
    };

    GWMeaningCard() = default;
    // A copy takes the scene data; it finds the meanings when it is initialised and listens to
    // keys once it is given an input system.
    GWMeaningCard(const GWMeaningCard& other)
        : ComponentOf(other),
          IGameObject(other),
          IKeyHandler(other),
          m_screen(other.m_screen),
          m_panel(other.m_panel),
          m_title(other.m_title),
          m_lines(other.m_lines),
          m_layout(other.m_layout),
          m_ink(other.m_ink),
          m_pointerInk(other.m_pointerInk) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_screen);
        map.Remap(m_panel);
        map.Remap(m_title);
        map.RemapAll(m_lines);
    }

    // Takes the run's meanings, and has their reading begin.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override {}

    // Shows the word's card; nothing happens while a card is still on screen.
    void Show(std::string_view word);
    void Close();
    bool IsOpen() const { return m_screen != nullptr && m_screen->Visible(); }
    // The word and the text of the card on screen (empty when none is).
    const std::string& ShownWord() const { return m_word; }
    const std::string& ShownText() const { return m_text; }

    // Puts the word and its meaning on the card's labels: the text wrapped at word boundaries,
    // each of its paragraphs on lines of its own, at most as many lines as there are labels; the
    // pointer of an inflected form (its first paragraph, when it has two) in its own ink.
    void Fill(std::string_view word, const std::string& text);

    // Larger text of the settings: the word and the lines written larger by ratio, with fewer
    // characters to a line and more room between lines, so that a meaning still wraps inside the
    // card. Call it once, before the card first shows.
    void Enlarge(float ratio);

    // Keys go to the card while it is open; nothing under it answers them.
    void SetInputSystem(Platform::InputSystem* input) { m_keys.SetInputSystem(input); }
    bool OnKey(const Platform::KeyEvent& key) override;
    // Follows the view: the keys while it is open, and no word once it has closed.
    void Update(float dt) override;
    void OnDestroy() override { m_keys.Stop(*this); }

    // Scene data.
    Kestrum::UI::CScreen* m_screen = nullptr;  // the view "meaning"
    Platform::SceneObject* m_panel = nullptr;  // its height follows the lines
    Platform::Text* m_title = nullptr;
    std::vector<Platform::Text*> m_lines;  // top to bottom, each on its own object under the panel
    Layout m_layout;
    Platform::Color m_ink = Platform::Color::Black();
    Platform::Color m_pointerInk = Platform::Color::Black();

private:
    GWMeaningBook* m_meanings = nullptr;
    GWViewKeys m_keys;
    std::string m_word;
    std::string m_text;
};

// The text cut into lines of at most width characters at spaces, each paragraph ('\n') on lines
// of its own; a word longer than a line stands alone on its line. At most maxLines lines: the
// last one shown ends in "…" when text is left over.
std::vector<std::string> WrapText(std::string_view text, std::size_t width, std::size_t maxLines);

}  // namespace Glimora::Word
