/*
 * Shows a word's meaning in a view run by the screen's view manager. Show gets the text from the
 * meaning book, Fill wraps it onto the labels and sizes the panel, and then the view is switched
 * on. From there Update follows the view's visibility, passing it to m_keys and clearing the
 * stored word and text once the view is gone. Without a book, which InitObject looks up, the card
 * shows kNoMeaning.
 */
#include "glimora/word/core/meaning/GWMeaningCard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "glimora/word/core/meaning/GWMeaningBook.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"

namespace Glimora::Word {

std::vector<std::string> WrapText(std::string_view text, std::size_t width, std::size_t maxLines) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (std::size_t pos = start; pos < end;) {
            // The next space may lie in a later paragraph or not exist at all (npos); the minimum
            // turns both into this paragraph's end.
            const std::size_t wordEnd = std::min(text.find(' ', pos), end);
            const std::string_view word = text.substr(pos, wordEnd - pos);
            pos = wordEnd + 1;
            // Two spaces in a row give an empty word; skipping it collapses them into one.
            if (word.empty()) continue;
            // The 1 is the joining space: at width 10, "small" and "bird" just fit on one line,
            // while "small" and "birds" need two. Sizes count bytes.
            if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, {}));
            line += (line.empty() ? "" : " ") + std::string(word);
        }
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
        // The last line shown says that more followed.
        if (!lines.empty()) lines.back() += "…";
    }
    return lines;
}

void GWMeaningCard::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    m_meanings = engine ? engine->GetSystem<GWMeaningBook>() : nullptr;
    // The puzzle screen is where meanings are asked for: their reading begins with the first one.
    if (m_meanings != nullptr) m_meanings->StartReading();
}

void GWMeaningCard::Show(std::string_view word) {
    if (m_screen == nullptr || m_screen->ViewManager() == nullptr || IsOpen() || word.empty()) return;
    // Filling before the switch means the view appears with its text and height set. CardText may
    // hold this call until the book has been read.
    Fill(word, m_meanings != nullptr ? m_meanings->CardText(word) : std::string(GWMeaningTable::kNoMeaning));
    m_screen->ViewManager()->SwitchView(kScreenId, true);
}

void GWMeaningCard::Close() {
    Kestrum::UI::IViewManager* views = m_screen ? m_screen->ViewManager() : nullptr;
    // A second close while the first one fades out would hide another view's entry.
    if (views != nullptr && !views->IsTransitioning()) views->SwitchView(kScreenId, false);
}

void GWMeaningCard::Fill(std::string_view word, const std::string& text) {
    m_word = std::string(word);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : m_word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_text = text;
    if (m_title != nullptr) m_title->text = Kestrum::StringExt::ToUpper(m_word);
    const std::size_t width = m_layout.charactersPerLine;
    const std::size_t pointerEnd = text.find('\n');
    // Wrapping the first paragraph alone tells how many labels the pointer takes. Paragraphs never
    // share a line, so these are the first lines of the full wrap below. Text without a line break
    // has no pointer and counts 0.
    const std::size_t pointerLines =
        pointerEnd == std::string::npos ? 0 : WrapText(std::string_view(text).substr(0, pointerEnd), width, m_lines.size()).size();
    const std::vector<std::string> lines = WrapText(text, width, m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Platform::Text* label = m_lines[i];
        if (label == nullptr) continue;
        // Labels past the text are emptied, or a short meaning would keep lines of the word shown
        // before.
        label->text = i < lines.size() ? lines[i] : std::string();
        label->color = i < pointerLines ? m_pointerInk : m_ink;
        label->Owner().Rect().anchoredPosition.y = -m_layout.firstLineFromTop - static_cast<float>(i) * m_layout.lineHeight;
    }
    // Three lines in the default layout give 300 + 3 * 58 = 474. An empty text still gets the
    // height of one line.
    if (m_panel != nullptr)
        m_panel->Rect().sizeDelta.y =
            m_layout.heightWithoutLines + static_cast<float>(std::max<std::size_t>(lines.size(), 1)) * m_layout.lineHeight;
}

// Scales the layout in place, so calls compound: a ratio of 1.25 turns 36 characters into 28, and
// a second call into 22. The ratio must be above zero. Label positions and the panel's height
// follow at the next Fill.
void GWMeaningCard::Enlarge(float ratio) {
    const auto larger = [ratio](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * ratio)); };
    m_layout.charactersPerLine =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(m_layout.charactersPerLine) / ratio));
    m_layout.lineHeight *= ratio;
    if (m_title != nullptr) m_title->fontSize = larger(m_title->fontSize);
    for (Platform::Text* line : m_lines) {
        if (line == nullptr) continue;
        line->fontSize = larger(line->fontSize);
        line->Owner().Rect().sizeDelta.y = m_layout.lineHeight;
    }
}

bool GWMeaningCard::OnKey(const Platform::KeyEvent& key) {
    if (!IsOpen()) return false;
    if (GWViewKeys::Closes(key)) Close();
    // Keys that don't close the card, and releases, are claimed as well.
    return true;
}

void GWMeaningCard::Update(float /*dt*/) {
    const bool open = IsOpen();
    // Watching the visibility, not Show and Close, also covers a view that is opened or closed
    // through the view manager directly.
    m_keys.Follow(*this, open);
    if (!open) {
        m_word.clear();
        m_text.clear();
    }
}

}  // namespace Glimora::Word
