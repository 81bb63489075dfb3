// The bonus-word book of the puzzle screen: a view that lists the bonus words found in this
// puzzle so far and the coins they will pay when it is solved. A tap anywhere closes it, and so
// do Escape, Enter and Space while it is open. The component lives on the book's button, which
// stays active while the view comes and goes.
#pragma once

#include <string>
#include <vector>

#include "glimora/word/core/game/GWViewKeys.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kestrum::Word::Assembling {
class WADailyPersister;
class WAPersister;
}

namespace Glimora::Word {

class GWBonusWordBook : public Platform::ComponentOf<GWBonusWordBook>,
                        public Kestrum::Word::Assembling::IGameObject,
                        public Platform::IKeyHandler {
public:
    static constexpr const char* kScreenId = "words";

    GWBonusWordBook() = default;
    // A copy takes the scene data; it finds the progress when it is initialised and listens to
    // keys once it is given an input system.
    GWBonusWordBook(const GWBonusWordBook& other)
        : ComponentOf(other),
          IGameObject(other),
          IKeyHandler(other),
          m_screen(other.m_screen),
          m_panel(other.m_panel),
          m_summary(other.m_summary),
          m_words(other.m_words),
          m_more(other.m_more),
          m_layout(other.m_layout) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_screen);
        map.Remap(m_panel);
        map.Remap(m_summary);
        map.RemapAll(m_words);
        map.Remap(m_more);
    }

    // Takes the progress store, whose current sub-level holds the bonus words.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override {}

    // Fills the book from the puzzle's bonus words and shows it.
    void Open();
    void Close();
    bool IsOpen() const { return m_screen != nullptr && m_screen->Visible(); }

    // Shows the book's page for these bonus words: the summary, one label per word while there
    // are labels, centred row by row, and how many more there are; the panel grows with the rows.
    void Fill(const Kestrum::Word::Assembling::ExtraWordData& extraWords);

    // How the page is laid out, in the panel's units.
    struct Layout {
        int columns = 3;
        float columnWidth = 270.0f;
        float rowHeight = 78.0f;
        float firstRowFromTop = 290.0f;  // the first row's centre below the panel's top edge
        float heightWithoutRows = 460.0f;
    };

    // Keys go to the book while it is open; nothing under it answers them.
    void SetInputSystem(Platform::InputSystem* input) { m_keys.SetInputSystem(input); }
    bool OnKey(const Platform::KeyEvent& key) override;
    void Update(float dt) override;
    void OnDestroy() override { m_keys.Stop(*this); }

    // Scene data.
    Kestrum::UI::CScreen* m_screen = nullptr;  // the view "words"
    Platform::SceneObject* m_panel = nullptr;  // its parts follow its size
    Platform::Text* m_summary = nullptr;
    std::vector<Platform::Text*> m_words;  // in reading order, each on its own object under the panel
    Platform::Text* m_more = nullptr;      // "and 4 more"
    Layout m_layout;

private:
    Kestrum::Word::Assembling::WAPersister* m_persister = nullptr;
    // The day's puzzle, when one is in play, holds the words instead.
    Kestrum::Word::Assembling::WADailyPersister* m_daily = nullptr;
    GWViewKeys m_keys;
};

}  // namespace Glimora::Word
