/*
 * Lists the extra words of the puzzle in play on a fixed set of labels and switches the view that
 * shows them. InitObject looks up the two progress stores; Open picks one of them and hands its
 * words to Fill before switching the view on, so the page is laid out by then. Nothing refreshes
 * the page while it is open. Update passes the view's visibility to the key helper on every call,
 * and OnKey acts only while the view is visible.
 */
#include "glimora/word/core/game/GWBonusWordBook.h"

#include <algorithm>

#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"

namespace Glimora::Word {

namespace {

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void GWBonusWordBook::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    // Each lookup allows for the one before it failing: without an engine or its persisters both
    // stores stay null, and Open then shows an empty page.
    const auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    m_persister = persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
    m_daily = persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WADailyPersister>() : nullptr;
}

void GWBonusWordBook::Open() {
    if (m_screen == nullptr || m_screen->ViewManager() == nullptr || IsOpen()) return;
    // Both a missing store and a negative index lead to an empty ExtraWordData below, so
    // SubLevel() is asked only when there is a current sub-level.
    const int sub = m_persister ? m_persister->SubLevelIdx() : -1;
    // A daily puzzle in play wins, even if the ordinary store has a current sub-level too.
    if (m_daily != nullptr && m_daily->IsPlaying())
        Fill(m_daily->Puzzle().ExtraWords);
    else
        Fill(m_persister != nullptr && sub >= 0 ? m_persister->SubLevel().ExtraWords
                                                : Kestrum::Word::Assembling::ExtraWordData());
    m_screen->ViewManager()->SwitchView(kScreenId, true);
}

void GWBonusWordBook::Close() {
    Kestrum::UI::IViewManager* views = m_screen ? m_screen->ViewManager() : nullptr;
    // A second close while the first one fades out would hide another view's entry.
    if (views != nullptr && !views->IsTransitioning()) views->SwitchView(kScreenId, false);
}

void GWBonusWordBook::Fill(const Kestrum::Word::Assembling::ExtraWordData& extraWords) {
    const std::vector<std::string>& found = extraWords.Words;
    // Counts the found words with no equal entry in Redeemed: five found with two of them redeemed
    // leaves 3 unpaid.
    const int unpaid = static_cast<int>(std::count_if(found.begin(), found.end(), [&](const std::string& word) {
        return std::find(extraWords.Redeemed.begin(), extraWords.Redeemed.end(), word) == extraWords.Redeemed.end();
    }));
    if (m_summary != nullptr) {
        if (found.empty())
            m_summary->text = "None yet: every other word in the letters pays a coin";
        else if (unpaid == 0)
            m_summary->text = Plural(static_cast<int>(found.size()), "word", "words") + " found, all paid already";
        else
            m_summary->text = Plural(static_cast<int>(found.size()), "word", "words") + " found: +" +
                              Plural(unpaid, "coin", "coins") + " when the puzzle is solved";
    }
    const int shown = std::min(static_cast<int>(found.size()), static_cast<int>(m_words.size()));
    // At least one column, since the count is a divisor below.
    const int columns = std::max(m_layout.columns, 1);
    // Rounds up: 7 words in 3 columns make (7 + 2) / 3 = 3 rows. An empty page still takes one
    // row.
    const int rows = std::max(1, (shown + columns - 1) / columns);
    // Goes through every label, not just the first shown ones, so words from a longer earlier list
    // are blanked.
    for (int i = 0; i < static_cast<int>(m_words.size()); ++i) {
        Platform::Text* label = m_words[static_cast<std::size_t>(i)];
        if (label == nullptr) continue;
        label->text = i < shown ? Kestrum::StringExt::ToUpper(found[static_cast<std::size_t>(i)]) : std::string();
        // A short last row stands in the middle, as the others do.
        const int row = i / columns;
        const int inRow = std::min(columns, shown - row * columns);
        // Offsets run evenly around zero: three words in a row give -1, 0 and 1, two give -0.5 and
        // 0.5. Past the last word inRow can be zero or negative, hence the lower bound of 1.
        const float column = static_cast<float>(i % columns) - 0.5f * static_cast<float>(std::max(inRow, 1) - 1);
        label->Owner().Rect().anchoredPosition = {column * m_layout.columnWidth,
                                                  -m_layout.firstRowFromTop - static_cast<float>(row) * m_layout.rowHeight};
    }
    const int hidden = static_cast<int>(found.size()) - shown;
    if (m_more != nullptr) {
        m_more->text = hidden > 0 ? "and " + std::to_string(hidden) + " more" : std::string();
        // Row index rows is the one just below the last row of words.
        m_more->Owner().Rect().anchoredPosition.y =
            -m_layout.firstRowFromTop - static_cast<float>(rows) * m_layout.rowHeight;
    }
    // The extra row makes room for the "more" line: with the default layout 3 rows give 460 + 3 *
    // 78 = 694, or 772 when words are hidden.
    if (m_panel != nullptr)
        m_panel->Rect().sizeDelta.y =
            m_layout.heightWithoutRows + static_cast<float>(rows + (hidden > 0 ? 1 : 0)) * m_layout.rowHeight;
}

bool GWBonusWordBook::OnKey(const Platform::KeyEvent& key) {
    if (!IsOpen()) return false;
    if (GWViewKeys::Closes(key)) Close();
    // Keys that don't close the book are reported as handled too.
    return true;
}

void GWBonusWordBook::Update(float /*dt*/) { m_keys.Follow(*this, IsOpen()); }

}  // namespace Glimora::Word
