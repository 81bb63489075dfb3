#include "glimora/word/setup/BoardSetup.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "glimora/word/setup/SetupParts.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/word/assembling/game/board/WABoardContainer.h"
#include "kestrum/word/assembling/game/board/WABoardLetter.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::WABoardContainer;
using Kestrum::Word::Assembling::WABoardLayout;
using Kestrum::Word::Assembling::WABoardLetter;
using Kestrum::Word::Assembling::WAWordBoard;

// The letter box is drawn at this size and scaled by its row to the size the puzzle allows.
constexpr Vector2 kBoxDesignSize{88.0f, 88.0f};
// Board layout: the largest box a short puzzle gets, and the gaps relative to the box size.
constexpr WABoardLayout kLayout{true, 150.0f, 0.12f, 0.16f};
// A box whose letter is still hidden lies under a pale veil of its own shape; the reveal lifts it.
constexpr Color kVeil{1.0f, 1.0f, 1.0f, 0.5f};

// The reveal: the box pops from small past its size and settles, its veil lifts and its glyph fades in.
constexpr float kPopFrom = 0.55f;
constexpr float kPopOvershoot = 1.12f;
constexpr float kPopGrowSeconds = 0.16f;
constexpr float kPopSettleSeconds = 0.10f;
constexpr float kGlyphFadeSeconds = 0.22f;

// A soft shadow under the box: two dark copies of the rounded shape, the wider one fainter.
void AddShadow(SceneObject& pop, const Platform::SpriteStore& sprites) {
    const SpriteHandle shape = Art(sprites, "white");
    if (shape == nullptr) return;
    const struct {
        const char* name;
        Vector2 offset;
        float grow;
        float alpha;
    } layers[] = {{"shadow_far", {0.0f, -7.0f}, 8.0f, 0.12f}, {"shadow_near", {0.0f, -4.0f}, 2.0f, 0.18f}};
    for (const auto& layer : layers)
        AddImage(Child(pop, layer.name, layer.offset, kBoxDesignSize + Vector2(layer.grow, layer.grow)), shape,
                 Color(0.05f, 0.08f, 0.20f, layer.alpha));
}

// letter (WABoardLetter) > pop (scaled by the reveal) > shadows, box background, veil, glyph.
Platform::ObjectTemplate BuildLetterTemplate(const Platform::SpriteStore& sprites) {
    auto letter = std::make_shared<SceneObject>("letter");
    letter->Rect().sizeDelta = kBoxDesignSize;
    SceneObject& pop = letter->CreateChild("pop");
    pop.Rect().sizeDelta = kBoxDesignSize;
    AddShadow(pop, sprites);
    Image& box = AddImage(Child(pop, "box", {0.0f, 0.0f}, kBoxDesignSize), nullptr);
    Image* veil = nullptr;
    if (const SpriteHandle shape = Art(sprites, "white"))
        veil = &AddImage(Child(pop, "veil", {0.0f, 0.0f}, kBoxDesignSize), shape, kVeil);
    // The box sprites have a raised face over a darker base: the glyph sits on the face.
    Image& glyph = AddImage(Child(pop, "glyph", {0.0f, 3.0f}, kBoxDesignSize), nullptr);

    // The first step shrinks the box at once, so the pop starts small whatever the box showed.
    const char* reveal = WABoardLetter::kRevealTweenId;
    auto& popScale = AddTween<Tween::TweenScale>(pop, reveal, Tween::TargetType::ElementRect);
    popScale.m_scaleData = {
        Tween::ScaleData({kPopFrom, kPopFrom}, Timing(0.0f, Tween::Easing::Linear)),
        Tween::ScaleData({kPopOvershoot, kPopOvershoot}, Timing(kPopGrowSeconds, Tween::Easing::OutQuad)),
        Tween::ScaleData({1.0f, 1.0f}, Timing(kPopSettleSeconds, Tween::Easing::InOutQuad))};
    if (veil != nullptr) {
        auto& lift = AddTween<Tween::TweenFade>(veil->Owner(), reveal, Tween::TargetType::Image);
        lift.m_fadeData = {Tween::FadeData(0.0f, Timing(kPopGrowSeconds, Tween::Easing::OutQuad))};
    }
    auto& fadeIn = AddTween<Tween::TweenFade>(glyph.Owner(), reveal, Tween::TargetType::Image);
    fadeIn.m_fadeData = {Tween::FadeData(1.0f, Timing(kGlyphFadeSeconds, Tween::Easing::OutQuad))};
    fadeIn.m_shouldFlipOnStart = true;

    auto& boardLetter = letter->AddComponent<WABoardLetter>();
    boardLetter.m_box = &box;
    boardLetter.m_letter = &glyph;
    return letter;
}

}  // namespace

BoardBand FreeBandBetween(std::initializer_list<const SceneObject*> above,
                          std::initializer_list<const SceneObject*> below) {
    constexpr float kOpen = std::numeric_limits<float>::max();
    float top = kOpen;
    float bottom = -kOpen;
    for (const SceneObject* object : above)
        if (object != nullptr) top = std::min(top, BoundsOnCanvas(*object).y);
    for (const SceneObject* object : below)
        if (object != nullptr) {
            const Platform::Rect bounds = BoundsOnCanvas(*object);
            bottom = std::max(bottom, bounds.y + bounds.height);
        }
    if (top == kOpen || bottom == -kOpen) return {};
    top -= kBoardClearance;
    bottom += kBoardClearance;
    return top > bottom ? BoardBand{bottom, top} : BoardBand{bottom, bottom};
}

WAWordBoard& BuildBoard(SceneObject& mainCanvas, const Platform::SpriteStore& sprites, int rows) {
    SceneObject& boardObject = mainCanvas.CreateChild("WordBoard");
    auto& board = boardObject.AddComponent<WAWordBoard>();
    board.m_layout = kLayout;

    // The rows span the board; the puzzle stacks the ones it uses and sizes their boxes.
    const Platform::ObjectTemplate letter = BuildLetterTemplate(sprites);
    for (int i = 0; i < rows; ++i) {
        SceneObject& rowObject = boardObject.CreateChild("row" + std::to_string(i));
        rowObject.Rect().anchorMin = {0.0f, 0.5f};
        rowObject.Rect().anchorMax = {1.0f, 0.5f};
        rowObject.Rect().sizeDelta = {0.0f, kBoxDesignSize.y};
        auto& row = rowObject.AddComponent<WABoardContainer>();
        row.m_letterTemplate = letter;
        row.m_maxLetter = kBoardLettersPerRow;
        board.m_containers.push_back(&row);
    }
    return board;
}

void PlaceBoard(WAWordBoard& board, BoardBand band) {
    Platform::ElementRect& rect = board.Owner().Rect();
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    rect.anchoredPosition = {0.0f, band.Centre()};
    rect.sizeDelta = {-2.0f * kBoardSideMargin, band.Height()};
}

}  // namespace Glimora::Word
