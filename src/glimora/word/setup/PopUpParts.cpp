/*
 * Builds the scene parts that pop-ups share: a full-screen view that starts inactive and, inside
 * it, a dimmed backdrop with a panel and its texts. The view's fades and the panel's scale tweens
 * carry the same two ids, which pairs the panel's movement with the view's fade. LetPanelGrow and
 * AtTopEdge are applied afterwards, to a finished panel or label, and change how it is anchored.
 */
#include "glimora/word/setup/PopUpParts.h"

#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenScale.h"
#include "platform/ui/ElementGroup.h"

namespace Glimora::Word {

SceneObject& View(SceneObject& canvas, const std::string& name, const std::string& viewId,
                  Kestrum::UI::CScreen*& screen) {
    SceneObject& view = canvas.CreateChild(name);
    Stretch(view);
    view.AddComponent<Platform::ElementGroup>();
    screen = &view.AddComponent<Kestrum::UI::CScreen>();
    screen->m_data = Kestrum::UI::ViewData(viewId, false);
    auto& show = AddTween<Tween::TweenFade>(view, kShowTweenId, Tween::TargetType::ElementGroup);
    show.m_fadeData = {Tween::FadeData(1.0f, Timing(kShowSeconds, Tween::Easing::OutQuad))};
    show.m_shouldFlipOnStart = true;
    auto& hide = AddTween<Tween::TweenFade>(view, kHideTweenId, Tween::TargetType::ElementGroup);
    hide.m_fadeData = {Tween::FadeData(0.0f, Timing(kHideSeconds, Tween::Easing::InQuad))};
    hide.m_shouldFlipOnStart = true;
    view.SetActive(false);
    return view;
}

SceneObject& PopUpPanel(SceneObject& view, const Platform::SpriteStore& sprites, Vector2 size) {
    SceneObject& dim = view.CreateChild("Dim");
    Stretch(dim);
    AddImage(dim, nullptr, kDim, true);
    SceneObject& panel = Child(view, "Panel", {0.0f, 40.0f}, size);
    const SpriteHandle art = Art(sprites, "panel");
    AddImage(Child(panel, "Shadow", {0.0f, -14.0f}, size), art, Color(0.0f, 0.0f, 0.0f, 0.30f)).type = Image::Type::Sliced;
    AddImage(Child(panel, "Bg", {0.0f, 0.0f}, size), art).type = Image::Type::Sliced;
    auto& pop = AddTween<Tween::TweenScale>(panel, kShowTweenId, Tween::TargetType::ElementRect);
    // Starts at 0.8 at once, overshoots to 1.06 in 0.18 s and settles at 1 in 0.10 s: 0.28 s in
    // all, just inside the 0.3 s fade.
    pop.m_scaleData = {Tween::ScaleData(Vector2(0.8f, 0.8f), Timing(0.0f, Tween::Easing::Linear)),
                       Tween::ScaleData(Vector2(1.06f, 1.06f), Timing(0.18f, Tween::Easing::OutQuad)),
                       Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.10f, Tween::Easing::InOutQuad))};
    auto& sink = AddTween<Tween::TweenScale>(panel, kHideTweenId, Tween::TargetType::ElementRect);
    sink.m_scaleData = {Tween::ScaleData(Vector2(0.9f, 0.9f), Timing(kHideSeconds, Tween::Easing::InQuad))};
    return panel;
}

Platform::Text& Label(SceneObject& parent, const std::string& name, Vector2 position, const std::string& text,
                      int fontSize, Color color) {
    return AddText(Child(parent, name, position, {900.0f, fontSize * 1.5f}), text, fontSize, color);
}

// The pictures are found by the names PopUpPanel gives them, so panel must come from there and the
// names must stay in step.
void LetPanelGrow(SceneObject& panel) {
    for (const char* part : {"Shadow", "Bg"}) {
        SceneObject& picture = *panel.Find(part);
        // Read before Stretch and put back after it, so that the shadow keeps its drop of 14
        // units.
        const Vector2 offset = picture.Rect().anchoredPosition;
        Stretch(picture);
        picture.Rect().anchoredPosition = offset;
    }
}

Platform::Text& AtTopEdge(Platform::Text& text) {
    // Only the anchors move, the position keeps its numbers: y = -100 now means 100 units below
    // the top edge, however tall the panel gets.
    text.Owner().Rect().anchorMin = text.Owner().Rect().anchorMax = {0.5f, 1.0f};
    return text;
}

}  // namespace Glimora::Word
