/*
 * Moves an element through positions, starting from where it stands when Play is called. The
 * constructors for a single position wrap it in a one-step list and, like the others, end in the
 * one that stores the steps. Play rebuilds the chain each time, so playing again after the element
 * has been moved elsewhere starts from the new place.
 */
#include "kestrum/tween/core/CTweenMove.h"

namespace Kestrum::Tween {

CTweenMove::CTweenMove(std::string id, Platform::SceneObject& object, Platform::Vector2 pos, float duration,
                       Easing ease, TargetType targetType)
    : CTweenMove(std::move(id), targetType, object, {MoveData(pos, duration, TweenType::To, ease, 0.0f)}) {}

CTweenMove::CTweenMove(Platform::SceneObject& object, Platform::Vector2 pos, RangeData durationRange, Easing ease,
                       TargetType targetType)
    : CTweenMove(object.Name(), targetType, object, {MoveData(pos, durationRange, TweenType::To, ease)}) {}

CTweenMove::CTweenMove(Platform::SceneObject& object, Platform::Vector2 pos, float duration, Easing ease,
                       TargetType targetType)
    : CTweenMove(object.Name(), object, pos, duration, ease, targetType) {}

CTweenMove::CTweenMove(Platform::SceneObject& object, std::vector<MoveData> moves, TargetType targetType)
    : CTweenMove(object.Name(), targetType, object, std::move(moves)) {}

CTweenMove::CTweenMove(TargetType targetType, Platform::SceneObject& object, MoveData move)
    : CTweenMove(object.Name(), targetType, object, {std::move(move)}) {}

CTweenMove::CTweenMove(std::string id, TargetType targetType, Platform::SceneObject& object,
                       std::vector<MoveData> moves)
    : CTweenMove(std::move(id), targetType, object, std::move(moves), LoopData(0)) {}

CTweenMove::CTweenMove(std::string id, TargetType targetType, Platform::SceneObject& object,
                       std::vector<MoveData> moves, LoopData loop)
    : CTweenBase(std::move(id), targetType, object, loop), m_data(std::move(moves)) {
    // Tests the member because the parameter has already been moved from and no longer tells
    // whether steps were given.
    RejectIfEmpty(m_data.empty());
}

void CTweenMove::Play() {
    if (!CanPlay()) return;
    // Read before the engine's Play, which drops any run in progress: a restart midway continues
    // from the position reached so far.
    std::vector<float> cur = m_tween.Values();
    // An image added after the tween was made is never read: start from the origin.
    cur.resize(2, 0.0f);
    m_tween.Play(ChainSteps(std::move(cur), m_data,
                            [](const MoveData& m) {
                                // Two values, x then y, matching the size and order of the
                                // starting position above.
                                return std::vector<float>{m.m_pos.x, m.m_pos.y};
                            }),
                 m_loop);
}

}  // namespace Kestrum::Tween
