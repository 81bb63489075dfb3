/*
 * Plays a colour change from the colour the element shows when Play is called. The shorter
 * constructors delegate to the longest, which stores the steps and checks them. Play then chains
 * the steps from that colour and gives the result to the engine, which the base class updates.
 */
#include "kestrum/tween/core/CTweenColor.h"

namespace Kestrum::Tween {

CTweenColor::CTweenColor(Platform::SceneObject& object, Platform::Color color, float duration, float delay, Easing ease,
                         TargetType targetType)
    : CTweenColor(object.Name(), targetType, object,
                  {ColorData(color, TweenData(ease, std::make_shared<TimeData>(duration, delay)))}) {}

CTweenColor::CTweenColor(std::string id, TargetType targetType, Platform::SceneObject& object,
                         std::vector<ColorData> colors)
    : CTweenColor(std::move(id), targetType, object, std::move(colors), LoopData(0)) {}

CTweenColor::CTweenColor(std::string id, TargetType targetType, Platform::SceneObject& object,
                         std::vector<ColorData> colors, LoopData loop)
    : CTweenBase(std::move(id), targetType, object, loop), m_data(std::move(colors)) {
    RejectIfEmpty(m_data.empty());
}

void CTweenColor::Play() {
    if (!CanPlay()) return;
    // Copied because Values returns a reference to the engine's own record, which the resize and
    // move below must not disturb. A four-channel read passes through the resize unchanged; an
    // empty one becomes four ones.
    std::vector<float> cur = m_tween.Values();
    // An element added after the tween was made is never read: start from white.
    cur.resize(4, 1.0f);
    m_tween.Play(ChainSteps(std::move(cur), m_data,
                            [](const ColorData& c) {
                                return std::vector<float>{c.m_color.r, c.m_color.g, c.m_color.b, c.m_color.a};
                            }),
                 m_loop);
}

}  // namespace Kestrum::Tween
