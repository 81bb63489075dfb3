/*
 * Connects tween value records to the components they drive: an image, a bare rectangle, an
 * element group or a text. GetTargetData loads the element's present values into the record, and
 * SetTargetData writes the record to the element. Position, rotation and scale go through shared
 * helpers, so images and rectangles treat them alike. Writers first check that the record holds
 * enough values and otherwise leave the element as it is.
 */
#include "kestrum/tween/core/TweenTargets.h"

#include <cmath>
#include <cstdio>

#include "kestrum/extensions/ElementRectExtensions.h"

namespace Kestrum::Tween {

namespace ERE = Kestrum::ElementRectExtensions;

namespace {

// A value record's first n values, or nothing when it carries fewer (a caller's mistake that must
// not read past the array).
bool Has(const ITweenTargetData& data, std::size_t n) { return data.TargetData.size() >= n; }

// Fixes the component order r, g, b, a that ColorOf reads back, and replaces whatever the record
// held.
void ReadColor(std::vector<float>& out, const Platform::Color& c) { out.assign({c.r, c.g, c.b, c.a}); }

// Indexes four entries unchecked, so callers test Has(data, 4) first.
Platform::Color ColorOf(const std::vector<float>& v) { return {v[0], v[1], v[2], v[3]}; }

TweenMoveData& GetPos(const Platform::ElementRect& rect, TweenMoveData& data) {
    const Platform::Vector2 p = ERE::Pos(rect);
    data.TargetData.assign({p.x, p.y});
    return data;
}
void SetPos(Platform::ElementRect& rect, const TweenMoveData& data) {
    if (Has(data, 2)) ERE::SetPos(rect, Platform::Vector2(data.TargetData[0], data.TargetData[1]));
}
TweenRotationData& GetRotation(const Platform::ElementRect& rect, TweenRotationData& data) {
    data.TargetData.assign({ERE::Rotation(rect)});
    return data;
}
void SetRotation(Platform::ElementRect& rect, const TweenRotationData& data) {
    if (Has(data, 1)) ERE::SetRotation(rect, data.TargetData[0]);
}
TweenScaleData& GetScale(const Platform::ElementRect& rect, TweenScaleData& data) {
    const Platform::Vector2 s = ERE::Scale(rect);
    data.TargetData.assign({s.x, s.y});
    return data;
}
void SetScale(Platform::ElementRect& rect, const TweenScaleData& data) {
    if (Has(data, 2)) ERE::SetScale(rect, Platform::Vector2(data.TargetData[0], data.TargetData[1]));
}

}  // namespace

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN and infinities show as 0. The
// buffer holds the largest float, 39 digits, with a sign and the terminator.
std::string FormatWholeNumber(float value) {
    const double rounded = std::round(static_cast<double>(value));
    if (!std::isfinite(rounded)) return "0";
    char buffer[48];
    // "-0" for a small negative value reads oddly on a counter: it shows as 0.
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    return buffer;
}

// ---- image ----

TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
    // The values belong to the rect of the object that owns the image. Without an image the record
    // comes back unchanged, so the caller sees what it already held, or nothing.
    return m_image ? GetPos(m_image->Owner().Rect(), data) : data;
}
void TargetImage::SetTargetData(TweenMoveData& data) {
    if (m_image) SetPos(m_image->Owner().Rect(), data);
}
TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
    return m_image ? GetRotation(m_image->Owner().Rect(), data) : data;
}
void TargetImage::SetTargetData(TweenRotationData& data) {
    if (m_image) SetRotation(m_image->Owner().Rect(), data);
}
TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
    return m_image ? GetScale(m_image->Owner().Rect(), data) : data;
}
void TargetImage::SetTargetData(TweenScaleData& data) {
    if (m_image) SetScale(m_image->Owner().Rect(), data);
}
TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    if (m_image) data.TargetData.assign({m_image->color.a});
    return data;
}
void TargetImage::SetTargetData(TweenFadeData& data) {
    // Writes alpha alone, so the red, green and blue set elsewhere survive a fade.
    if (m_image && Has(data, 1)) m_image->color.a = data.TargetData[0];
}
TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    if (m_image) ReadColor(data.TargetData, m_image->color);
    return data;
}
void TargetImage::SetTargetData(TweenColorData& data) {
    // Alpha is replaced too: when a fade runs on the same image, the later write wins.
    if (m_image && Has(data, 4)) m_image->color = ColorOf(data.TargetData);
}

// ---- rectangle ----

TweenMoveData& TargetElementRect::GetTargetData(TweenMoveData& data) { return GetPos(*m_elementRect, data); }
// m_elementRect is dereferenced directly, so it has to be set before these adapters run.
void TargetElementRect::SetTargetData(TweenMoveData& data) { SetPos(*m_elementRect, data); }
TweenRotationData& TargetElementRect::GetTargetData(TweenRotationData& data) { return GetRotation(*m_elementRect, data); }
void TargetElementRect::SetTargetData(TweenRotationData& data) { SetRotation(*m_elementRect, data); }
TweenScaleData& TargetElementRect::GetTargetData(TweenScaleData& data) { return GetScale(*m_elementRect, data); }
void TargetElementRect::SetTargetData(TweenScaleData& data) { SetScale(*m_elementRect, data); }

// ---- group ----

TargetElementGroup::TargetElementGroup(Platform::SceneObject& object) : m_elementGroup(object.GetComponent<Platform::ElementGroup>()) {
    // Adds the group component when the object has none, so the methods below can use the pointer
    // without a test.
    if (m_elementGroup == nullptr) m_elementGroup = &object.AddComponent<Platform::ElementGroup>();
}

TweenFadeData& TargetElementGroup::GetTargetData(TweenFadeData& data) {
    data.TargetData.assign({m_elementGroup->alpha});
    return data;
}

void TargetElementGroup::SetTargetData(TweenFadeData& data) {
    if (!Has(data, 1)) return;
    // An alpha of 0.99 turns both input flags off and 1 turns them on. A step that ends at 1
    // reaches it exactly, since its end values are copied rather than computed; one that ends at
    // 0.9 leaves input off.
    const float alpha = data.TargetData[0];
    // Only a fully shown subtree takes input: while it fades, touches go to what lies below.
    m_elementGroup->interactable = alpha >= 1.0f;
    m_elementGroup->blocksRaycasts = alpha >= 1.0f;
    m_elementGroup->alpha = alpha;
}

// ---- text ----

TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }
// Counts are written as text but not read back: the getter returns the record as it is. Going from
// 1.4 to 1.6 changes the display from 1 to 2.
void TargetText::SetTargetData(TweenNumberData& data) {
    if (m_text && Has(data, 1)) m_text->text = FormatWholeNumber(data.TargetData[0]);
}
TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    if (m_text) ReadColor(data.TargetData, m_text->color);
    return data;
}
void TargetText::SetTargetData(TweenColorData& data) {
    if (m_text && Has(data, 4)) m_text->color = ColorOf(data.TargetData);
}
TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    if (m_text) data.TargetData.assign({m_text->color.a});
    return data;
}
void TargetText::SetTargetData(TweenFadeData& data) {
    if (m_text && Has(data, 1)) m_text->color.a = data.TargetData[0];
}

const char* TargetTypeName(TargetType type) {
    switch (type) {
        case TargetType::Image: return "Image";
        case TargetType::ElementGroup: return "ElementGroup";
        case TargetType::ElementRect: return "ElementRect";
        case TargetType::Text: return "Text";
    }
    // A stored number outside the enum matches no case and ends up here.
    return "an unknown target type";
}

}  // namespace Kestrum::Tween
