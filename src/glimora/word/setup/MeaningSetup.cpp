#include "glimora/word/setup/MeaningSetup.h"

#include <string>

#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/core/meaning/GWBoardWordTap.h"
#include "glimora/word/setup/EndingSetup.h"
#include "glimora/word/setup/PopUpParts.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;

// Narrower than the book, so that a card opened from it reads as one laid over it.
constexpr float kCardWidth = 800.0f;
// Lines enough for a form's pointer and its base's meaning.
constexpr int kCardLines = 5;
const Color kCardTitle = kPanelTitle;
const Color kCardInk{0.30f, 0.16f, 0.40f, 1.0f};
const Color kCardPointer{0.62f, 0.40f, 0.20f, 1.0f};
const Color kCardMuted = kPanelMuted;

// The ending's list: a heading and two rows of chips under the "next" control.
constexpr float kEndingWordsTop = -700.0f;
constexpr int kEndingChips = 8;
const Color kHeadingShadow{0.06f, 0.08f, 0.24f, 0.50f};

}  // namespace

MeaningView BuildMeaningCard(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    // Always active, so that the card hears keys while its view shows.
    SceneObject& holder = Child(mainCanvas, "MeaningCard", {0.0f, 0.0f}, {0.0f, 0.0f});
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(mainCanvas, "Meaning", GWMeaningCard::kScreenId, screen);
    GWMeaningCard::Layout layout;
    SceneObject& panel = PopUpPanel(view, sprites, {kCardWidth, layout.heightWithoutLines + 3 * layout.lineHeight});
    // The panel grows with its lines: the word keeps to its top edge and the closing line to its
    // bottom edge.
    LetPanelGrow(panel);
    auto& card = holder.AddComponent<GWMeaningCard>();
    card.m_screen = screen;
    card.m_panel = &panel;
    card.m_title = &AtTopEdge(Label(panel, "Word", {0.0f, -100.0f}, "", 72, kCardTitle));
    card.m_title->shrinkToFit = true;
    card.m_layout = layout;
    card.m_ink = kCardInk;
    card.m_pointerInk = kCardPointer;
    for (int i = 0; i < kCardLines; ++i) {
        SceneObject& object = Child(panel, "Line" + std::to_string(i), {0.0f, 0.0f}, {kCardWidth - 90.0f, layout.lineHeight});
        Platform::Text& line = AtTopEdge(AddText(object, "", 40, kCardInk));
        line.bold = false;
        line.shrinkToFit = true;
        card.m_lines.push_back(&line);
    }
    Platform::Text& hint = Label(panel, "Hint", {0.0f, 60.0f}, "Tap anywhere to close", 30, kCardMuted);
    hint.bold = false;
    hint.Owner().Rect().anchorMin = hint.Owner().Rect().anchorMax = {0.5f, 0.0f};

    // The dimmed screen around the panel takes every tap, and any tap closes the card.
    auto& close = panel.Parent()->Find("Dim")->AddComponent<Kestrum::UI::ScreenNavigator>();
    close.m_data = Kestrum::UI::ViewNavigatorData(GWMeaningCard::kScreenId, false, Kestrum::Audio::SfxData(Constants::SfxButton));
    return {*screen, close, card};
}

void AddBoardWordTaps(Kestrum::Word::Assembling::WAWordBoard& board, GWMeaningCard& card) {
    int index = 0;
    for (Kestrum::Word::Assembling::WABoardContainer* row : board.m_containers) {
        if (row == nullptr) continue;
        // Under the boxes, which draw over it; it takes the taps they let through.
        SceneObject& area = Child(row->Owner(), "Tap", {0.0f, 0.0f}, {0.0f, 0.0f});
        area.SetSiblingIndex(0);
        AddImage(area, nullptr, Color::Clear(), true);
        auto& tap = row->Owner().AddComponent<GWBoardWordTap>();
        tap.m_row = row;
        tap.m_area = &area;
        tap.m_card = &card;
        tap.m_index = index++;
    }
}

void AddBookWordTaps(GWBonusWordBook& book, GWMeaningCard& card) {
    for (Platform::Text* label : book.m_words) {
        if (label == nullptr) continue;
        label->raycastTarget = true;
        // A label without a word is part of the page, where a tap closes the book.
        label->Owner().AddComponent<GWTapAction>([label, &book, &card] {
            if (label->text.empty()) book.Close();
            else card.Show(label->text);
        });
    }
}

GWEndingWords& BuildEndingWords(SceneObject& endingView, const Platform::SpriteStore& sprites, GWMeaningCard& card) {
    SceneObject& list = Child(endingView, "PuzzleWords", {0.0f, kEndingWordsTop}, {1000.0f, 0.0f});
    // White over a darker copy of itself, as the ending's other words, for its bright pictures.
    for (const bool shadow : {true, false})
        AddText(Child(list, shadow ? "HeadingShadow" : "Heading", {0.0f, shadow ? -3.0f : 0.0f}, {1000.0f, 50.0f}),
                "Tap a word to see its meaning", 36, shadow ? kHeadingShadow : Color::White());
    SceneObject& chips = Child(list, "Chips", {0.0f, -80.0f}, {0.0f, 0.0f});
    auto& words = list.AddComponent<GWEndingWords>();
    words.m_card = &card;
    const SpriteHandle panel = Art(sprites, "panel");
    for (int i = 0; i < kEndingChips; ++i) {
        SceneObject& chip = Child(chips, "Chip" + std::to_string(i), {0.0f, 0.0f}, {words.m_layout.height, words.m_layout.height});
        SceneObject& shadow = chip.CreateChild("Shadow");
        Stretch(shadow);
        shadow.Rect().anchoredPosition = {0.0f, -6.0f};
        AddImage(shadow, panel, kShadowColor).type = Image::Type::Sliced;
        SceneObject& bg = chip.CreateChild("Bg");
        Stretch(bg);
        AddImage(bg, panel, Color::White(), true).type = Image::Type::Sliced;
        SceneObject& label = chip.CreateChild("Word");
        Stretch(label);
        label.Rect().anchoredPosition = {0.0f, 2.0f};
        Platform::Text& text = AddText(label, "", 40, kCardInk);
        words.m_chips.push_back({&chip, &text});
        chip.AddComponent<GWTapAction>([&words, i] { words.ShowMeaning(static_cast<std::size_t>(i)); });
    }
    return words;
}

}  // namespace Glimora::Word
