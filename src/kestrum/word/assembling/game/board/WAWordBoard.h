// The word board: one row of letter boxes per puzzle word, in the order of the sub-level's words.
// Revealed letters show on their boxes; a word formed again after it was complete shakes its row.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestrum/generics/IObserver.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/game/board/WABoardContainer.h"
#include "kestrum/word/assembling/game/board/WABoardLayout.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::Audio {
class SfxManager;
}

namespace Kestrum::Word::Assembling {

class WAWordBoard : public Platform::ComponentOf<WAWordBoard>,
                    public IUpdateableObject,
                    public Generic::IObserver<RevealedWordEv>,
                    public Generic::IObserver<CompletedWordEv> {
public:
    // The shake of a row: its scale grows by kShakeScale and shrinks back, then kShakeLoops more
    // passes run back and forth, each of kShakeSeconds.
    static constexpr float kShakeScale = 0.02f;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr int kShakeLoops = 3;

    WAWordBoard() = default;
    // A copy takes the scene data only; it knows no puzzle until it is started.
    WAWordBoard(const WAWordBoard& other)
        : ComponentOf(other),
          m_containers(other.m_containers),
          m_layout(other.m_layout) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_containers); }

    // Finds the sprite manager and the sound-effect player, then makes every row's boxes.
    void InitObject(Core::ISceneStarter& sceneStarter) override;
    // Gives row i the letters of word i in the stage's theme; rows beyond the words stay hidden.
    void OnStartGame(const InitGameData& gameData) override;
    // Advances the running shake; lays the rows out again when the board's rectangle has changed
    // size (it may follow the screen's).
    void UpdateObject(float dt) override;

    void ReceiveMessage(RevealedWordEv ev) override;
    void ReceiveMessage(CompletedWordEv ev) override;

    // The row of a puzzle word, or nullptr; the exact spelling first, then ignoring letter case
    // (a word formed on the wheel may differ in case from the content).
    WABoardContainer* RowOf(const std::string& word) const;
    bool IsShaking() const { return m_shakeTween != nullptr; }
    // The running shake, or nullptr.
    const Tween::ITween* ShakeTween() const { return m_shakeTween.get(); }

    // Scene data.
    std::vector<WABoardContainer*> m_containers;  // row i shows word i of the sub-level
    WABoardLayout m_layout;

private:
    // Stacks the rows in use in the board's rectangle with boxes sized to fit.
    void FitToPuzzle(int rows, int letters);
    void ReportError(const std::string& text) const;

    std::unordered_map<std::string, WABoardContainer*> m_containerDicts;
    const ISpriteManager* m_spriteManager = nullptr;
    Audio::SfxManager* m_sfxManager = nullptr;
    std::unique_ptr<Tween::ITween> m_shakeTween;
    // What the rows were last fitted to: the puzzle's rows and longest word, and the area.
    int m_fittedRows = 0;
    int m_fittedLetters = 0;
    Platform::Vector2 m_fittedArea;
};

}  // namespace Kestrum::Word::Assembling
