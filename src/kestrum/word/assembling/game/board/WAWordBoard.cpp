/*
 * Connects the puzzle's words to rows of boxes and answers events about them. InitObject must come
 * first, since it finds the sprite manager that OnStartGame uses for glyphs. OnStartGame fills the
 * rows and records each word in m_containerDicts, through which both messages later find their
 * row. UpdateObject drives what goes on after that: the running shake and a new fit when the board
 * changes size.
 */
#include "kestrum/word/assembling/game/board/WAWordBoard.h"

#include <algorithm>
#include <cctype>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Kestrum::Word::Assembling {

namespace {

// Glyph groups hold lowercase letters; a word written in capitals still finds its glyphs.
Platform::SpriteHandle GlyphFor(const ISpriteManager& sprites, const std::string& fontId, char character) {
    // The spelling as given wins, so a group that does hold capitals shows them; lowercase is only
    // the fallback.
    const std::string glyph(1, character);
    if (Platform::SpriteHandle sprite = sprites.GetSpriteById(fontId, glyph)) return sprite;
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    // A character that is its own lowercase has already been looked up, so a second search would
    // find nothing new.
    return lower == character ? nullptr : sprites.GetSpriteById(fontId, std::string(1, lower));
}

}  // namespace

void WAWordBoard::InitObject(Core::ISceneStarter& sceneStarter) {
    if (Core::KesEngine* engine = sceneStarter.Engine()) {
        m_spriteManager = engine->GetSystem<ISpriteManager>();
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) m_sfxManager = audio->GetManager<Audio::SfxManager>();
    }
    if (m_spriteManager == nullptr) ReportError("word board: no sprite manager; the letter boxes stay empty");
    for (WABoardContainer* row : m_containers)
        if (row != nullptr) row->InitContainer();
}

void WAWordBoard::OnStartGame(const InitGameData& gameData) {
    const LetterSpriteData& theme = gameData.BoardPins.Board;
    const int rows = static_cast<int>(m_containers.size());
    const int words = static_cast<int>(gameData.Words.size());
    int shownRows = 0;
    int longest = 0;
    for (int i = 0; i < words; ++i) {
        const WordData* word = gameData.Words[static_cast<std::size_t>(i)];
        // A null word leaves its row unused without moving later words up: word 2 still goes to
        // row 2.
        if (word == nullptr) continue;
        WABoardContainer* row = i < rows ? m_containers[static_cast<std::size_t>(i)] : nullptr;
        if (row == nullptr) {
            // The content holds more words than the scene has rows: the word cannot be shown.
            ReportError("word board has no row for word " + std::to_string(i) + " \"" + word->Word + "\": " +
                        std::to_string(words) + " words, " + std::to_string(rows) + " rows");
            continue;
        }
        // One char takes one box, even when its sprites are missing, so box indexes match the char
        // positions that RevealedWordEv carries.
        for (const char character : word->Word) {
            Platform::SpriteHandle box, letter;
            if (m_spriteManager != nullptr) {
                box = m_spriteManager->GetSpriteById(Constants::NoneSpriteGroupId, theme.BgId);
                letter = GlyphFor(*m_spriteManager, theme.FontId, character);
            }
            row->StartContainer(std::move(box), std::move(letter));
        }
        // A word is the key of its row: a repeated word keeps its first row.
        if (!m_containerDicts.emplace(word->Word, row).second)
            ReportError("word board: the puzzle holds \"" + word->Word + "\" twice; only its first row is revealed");
        // An index bound rather than a count: with words 0 and 2 present and word 1 null it ends
        // at 3, and the fit keeps an empty slot for row 1.
        shownRows = i + 1;
        longest = std::max(longest, row->LetterCount());
    }
    if (m_layout.m_fitToPuzzle) FitToPuzzle(shownRows, longest);
}

void WAWordBoard::FitToPuzzle(int rows, int letters) {
    // Stored before the size check, so a board that has no area yet is fitted once UpdateObject
    // sees its size change.
    m_fittedRows = rows;
    m_fittedLetters = letters;
    m_fittedArea = Owner().Rect().Size();
    const float box = m_layout.BoxSize(m_fittedArea, rows, letters);
    if (box <= 0.0f) return;
    for (int i = 0; i < rows; ++i) {
        WABoardContainer* row = m_containers[static_cast<std::size_t>(i)];
        if (row == nullptr) continue;
        Platform::ElementRect& rect = row->Owner().Rect();
        rect.anchoredPosition = {0.0f, m_layout.RowY(i, rows, box)};
        rect.sizeDelta.y = box;
        // The layout's gap is a fraction of the box, while the row expects its own units: box 100
        // with 0.12 gives 12.
        row->SetBoxSize(box, box * m_layout.m_boxGap);
    }
}

void WAWordBoard::UpdateObject(float dt) {
    // m_fittedLetters stays 0 until a fit with letters has been asked for, so rows placed by the
    // scene are left alone.
    if (m_fittedLetters > 0 && !(Owner().Rect().Size() == m_fittedArea)) FitToPuzzle(m_fittedRows, m_fittedLetters);
    // Dropping the finished tween is what lets the next CompletedWordEv start a shake.
    if (m_shakeTween != nullptr && !m_shakeTween->UpdateTween(dt)) m_shakeTween.reset();
}

WABoardContainer* WAWordBoard::RowOf(const std::string& word) const {
    if (const auto it = m_containerDicts.find(word); it != m_containerDicts.end()) return it->second;
    // Reached only when the exact key is missing. If two keys differ only in case, which one is
    // returned depends on the map's unspecified order.
    for (const auto& [key, row] : m_containerDicts)
        if (StringExt::IsEqual(key, word)) return row;
    return nullptr;
}

void WAWordBoard::ReceiveMessage(RevealedWordEv ev) {
    WABoardContainer* row = RowOf(ev.Word);
    if (row == nullptr) {
        ReportError("word board has no row for \"" + ev.Word + "\"");
        return;
    }
    // Positions come from the save file: one outside the word is reported and skipped.
    for (const int position : ev.Revealed)
        if (position < 0 || position >= row->LetterCount())
            ReportError("word board: letter " + std::to_string(position) + " is outside \"" + ev.Word + "\"");
    // The whole list is passed on, as RevealWord skips the positions reported above; with four
    // letters, position 4 is reported and 0 to 3 still show.
    row->RevealWord(ev.Revealed);
}

void WAWordBoard::ReceiveMessage(CompletedWordEv ev) {
    // One shake runs at a time for the whole board. A word completed meanwhile, even in another
    // row, gets neither a shake nor a sound.
    if (m_shakeTween != nullptr) return;
    WABoardContainer* row = RowOf(ev.Word);
    if (row == nullptr) {
        ReportError("word board has no row for \"" + ev.Word + "\"");
        return;
    }
    Platform::SceneObject& rowObject = row->Owner();
    // TweenType::By makes the amount relative to the row's current scale, so the row grows from
    // whatever scale the scene gave it.
    const Tween::ScaleData grow({kShakeScale, kShakeScale},
                                Tween::TweenData(Tween::TweenType::By, Tween::Easing::OutQuad, TimeData(kShakeSeconds, 0.0f)));
    auto shake = std::make_unique<Tween::CTweenScale>(rowObject.Name(), Tween::TargetType::ElementRect, rowObject,
                                                      std::vector<Tween::ScaleData>{grow},
                                                      Tween::LoopData(kShakeLoops, Tween::Loop::Yoyo));
    shake->Play();
    m_shakeTween = std::move(shake);
    if (m_sfxManager != nullptr) m_sfxManager->PlaySound(Constants::SfxWordCompleted, 1, 0.0f, false, nullptr);
}

void WAWordBoard::ReportError(const std::string& text) const {
    if (Platform::World* world = GetWorld()) world->GetLog().Error(text);
}

}  // namespace Kestrum::Word::Assembling
