/*
 * Flattens the scene into draw commands and works out where rectangles, nine-slices and text runs
 * land. BuildDrawList clears the list and walks each root depth first, handing the world transform
 * and the multiplied group alpha down; DrawListBuilder turns an element into one command or none.
 * SnapToPixels, LayOutNineSlice and PlaceTextRun need only a command's data, not the scene. The
 * first two turn the y-up coordinates into y-down pixels through outputHeight, while PlaceTextRun
 * stays in local units.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"

namespace Platform {

namespace {

// Sliced pieces lie along the screen's axes; a rotated or mirrored sliced image is rare enough to be
// drawn whole.
bool AxisAligned(const Affine2D& world) {
    // Rotation shows in b and c, mirroring in the signs of a and d. A half turn leaves b and c
    // near zero but makes a and d negative, so it is caught as well.
    return !(std::abs(world.b) > 1e-6f || std::abs(world.c) > 1e-6f || world.a <= 0.0f || world.d <= 0.0f);
}

class DrawListBuilder {
public:
    DrawListBuilder(DrawList& list, Vector2 screen) : m_list(list), m_screen(screen) {}

    // An inactive object hides its whole subtree. alpha is passed by value, so a group's factor
    // reaches this object and its descendants but not its siblings: a group of 0.4 inside one of
    // 0.5 draws at 0.2.
    void Walk(const SceneObject& object, const Affine2D* parentWorld, float alpha) {
        if (!object.ActiveSelf()) return;
        if (const auto* group = object.GetComponent<ElementGroup>(); group && group->Enabled()) alpha *= group->alpha;
        // A fully transparent subtree draws nothing.
        if (alpha <= 0.0f) return;
        // The parent's world transform times the object's own, as ElementRect::WorldMatrix makes it,
        // without walking up the chain again for every object.
        const Affine2D world = parentWorld ? *parentWorld * object.Rect().LocalMatrix() : object.Rect().LocalMatrix();
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            const auto* element = dynamic_cast<const Element*>(component.get());
            if (element == nullptr) continue;
            // The casts below are unchecked, so Kind() must agree with the element's real class.
            switch (element->Kind()) {
                case ElementKind::Image: AddImage(static_cast<const Image&>(*element), world, alpha); break;
                case ElementKind::RawImage: AddRawImage(static_cast<const RawImage&>(*element), world, alpha); break;
                case ElementKind::Text: AddText(static_cast<const Text&>(*element), world, alpha); break;
                case ElementKind::Mesh: AddMesh(static_cast<const MeshGraphic&>(*element), world, alpha); break;
            }
        }
        // Children follow their parent's own elements and so are drawn over them. The pointer to
        // the local transform stays valid because the recursion ends before this call returns.
        for (const auto& child : object.Children()) Walk(*child, &world, alpha);
    }

private:
    // Whether the rectangle lands wholly outside the screen, where drawing it would cover nothing
    // (a scrolled list's rows far above or below).
    bool OffScreen(const Rect& rect, const Affine2D& world) const {
        // All four corners are needed, since under rotation any of them can be the outermost. The
        // test uses their bounding box, so a turned rectangle near a screen corner may be kept
        // although it covers nothing.
        const Vector2 corners[] = {world.Apply({rect.x, rect.y}), world.Apply({rect.x + rect.width, rect.y}),
                                   world.Apply({rect.x, rect.y + rect.height}),
                                   world.Apply({rect.x + rect.width, rect.y + rect.height})};
        float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
        for (const Vector2& p : corners) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        // A pixel of margin for the backends' rounding.
        return right < -1.0f || left > m_screen.x + 1.0f || top < -1.0f || bottom > m_screen.y + 1.0f;
    }

    void AddImage(const Image& image, const Affine2D& world, float alpha) {
        Color tint = image.color;
        tint.a *= alpha;
        if (tint.a <= 0.0f) return;
        const Rect rect = image.Owner().Rect().LocalRect();
        if (OffScreen(rect, world)) return;
        // When one of these conditions fails, for example for a sprite without borders, the image
        // falls through to the single quad below.
        if (image.type == Image::Type::Sliced && image.sprite && image.sprite->HasBorder() && AxisAligned(world)) {
            const Sprite& sprite = *image.sprite;
            DrawNineSlice slice;
            slice.textureId = sprite.textureId;
            slice.greyscale = image.greyscale;
            slice.width = sprite.width;
            slice.height = sprite.height;
            slice.borderLeft = sprite.borderLeft;
            slice.borderBottom = sprite.borderBottom;
            slice.borderRight = sprite.borderRight;
            slice.borderTop = sprite.borderTop;
            slice.rect = rect;
            slice.transform = world;
            slice.tint = tint;
            m_list.commands.emplace_back(slice);
            return;
        }
        const int textureId = image.sprite ? image.sprite->textureId : DrawQuad::kPlain;
        m_list.commands.emplace_back(DrawQuad(textureId, nullptr, image.greyscale, std::nullopt, rect, world, tint));
    }

    void AddRawImage(const RawImage& raw, const Affine2D& world, float alpha) {
        Color tint = raw.color;
        tint.a *= alpha;
        if (tint.a <= 0.0f) return;
        const Rect rect = raw.Owner().Rect().LocalRect();
        if (OffScreen(rect, world)) return;
        if (raw.texture) {
            const int width = raw.texture->width, height = raw.texture->height;
            std::optional<PixelRect> source;
            // The rectangle's sides are divisors below, so an empty one skips the crop and keeps
            // the whole picture as source.
            if (raw.cropToFill && width > 0 && height > 0 && rect.width > 0.0f && rect.height > 0.0f) {
                // The part of the picture with the rectangle's shape, centred.
                PixelRect part{0, 0, width, height};
                // Compares the two aspect ratios by cross-multiplying. A 200 x 100 picture in a 50
                // x 50 rectangle gives 10000 > 5000, so the part becomes 100 wide and starts at x
                // 50, losing 50 pixels on either side. The minimum of 1 keeps a very thin
                // rectangle from getting an empty source.
                if (static_cast<float>(width) * rect.height > static_cast<float>(height) * rect.width)
                    part.width = std::max(1, static_cast<int>(std::lround(height * rect.width / rect.height)));
                else
                    part.height = std::max(1, static_cast<int>(std::lround(width * rect.height / rect.width)));
                part.x = (width - part.width) / 2;
                part.y = (height - part.height) / 2;
                source = part;
            }
            m_list.commands.emplace_back(DrawQuad(DrawQuad::kPlain, raw.texture, false, source, rect, world, tint));
            return;
        }
        // Without a texture or a valid id nothing is drawn, unlike an Image without a sprite,
        // which becomes a plain square.
        if (raw.textureId < 0) return;
        m_list.commands.emplace_back(DrawQuad(raw.textureId, nullptr, false, std::nullopt, rect, world, tint));
    }

    void AddText(const Text& text, const Affine2D& world, float alpha) {
        if (text.text.empty() || text.color.a * alpha <= 0.0f) return;
        // A line may run past its box (one that does not shrink to fit): only a box far off the
        // screen, by its own size and a line's height, surely draws nothing.
        const Rect box = text.Owner().Rect().LocalRect();
        const float overflow = std::max(box.height, static_cast<float>(text.fontSize));
        // Widens the test by one box width on both sides and by the overflow above and below: a
        // 100 x 20 box with font size 30 is tested as 300 x 80.
        if (OffScreen({box.x - box.width, box.y - overflow, box.width * 3.0f, box.height + 2.0f * overflow}, world)) return;
        // The length of (c, d) is the vertical scale, and it holds under rotation too.
        const float scale = std::hypot(world.c, world.d);
        DrawTextRun run;
        run.text = text.text;
        // Font size 24 at scale 1.5 asks for 36 pixels; the clamp bounds the size a backend is
        // asked for under extreme scales.
        run.pixelSize = std::clamp(static_cast<int>(std::lround(text.fontSize * scale)), 4, 400);
        run.bold = text.bold;
        run.color = text.color;
        run.color.a = text.color.a * alpha;
        run.alignment = text.alignment;
        run.shrinkToFit = text.shrinkToFit;
        run.box = text.Owner().Rect().LocalRect();
        run.transform = world;
        m_list.commands.emplace_back(std::move(run));
    }

    void AddMesh(const MeshGraphic& mesh, const Affine2D& world, float alpha) {
        if (mesh.vertices.empty() || mesh.indices.empty()) return;
        const int count = static_cast<int>(mesh.vertices.size());
        // The indices are checked before anything is appended, so a rejected mesh leaves no stray
        // vertices in the list.
        for (const int index : mesh.indices)
            if (index < 0 || index >= count) return;  // a broken mesh draws nothing rather than reading past its vertices
        // Must be taken before the appends, while the list's sizes are still this mesh's starting
        // offsets: after one mesh of 4 vertices and 6 indices, the next starts at vertex 4 and
        // index 6.
        const DrawMesh range{m_list.vertices.size(), mesh.vertices.size(), m_list.indices.size(), mesh.indices.size()};
        for (const MeshGraphic::Vertex& v : mesh.vertices) {
            const Color c{v.color.r * mesh.color.r, v.color.g * mesh.color.g, v.color.b * mesh.color.b,
                          v.color.a * mesh.color.a * alpha};
            m_list.vertices.push_back({world.Apply(v.position), c});
        }
        m_list.indices.insert(m_list.indices.end(), mesh.indices.begin(), mesh.indices.end());
        m_list.commands.emplace_back(range);
    }

    DrawList& m_list;
    Vector2 m_screen;
};

}  // namespace

std::optional<PixelRect> SnapToPixels(const Rect& r, const Affine2D& world, float outputHeight) {
    if (!AxisAligned(world)) return std::nullopt;
    const float sx = std::hypot(world.a, world.b);
    const float sy = std::hypot(world.c, world.d);
    const Vector2 lowerLeft = world.Apply({r.x, r.y});
    // The y flip measures from the top edge: at output height 600, a lower-left y of 100 and a
    // height of 50 give 450. Size is rounded apart from position, so it does not change as the
    // rectangle moves by fractions of a pixel.
    return PixelRect{PixelRound(lowerLeft.x), PixelRound(outputHeight - lowerLeft.y - r.height * sy),
                     PixelRound(r.width * sx), PixelRound(r.height * sy)};
}

NineSliceLayout LayOutNineSlice(const DrawNineSlice& slice, float outputHeight) {
    const Affine2D& world = slice.transform;
    const Rect& r = slice.rect;
    const Vector2 lowerLeft = world.Apply({r.x, r.y});
    const float x0 = std::round(lowerLeft.x);
    // Here the far edge is rounded, not the width: from x 10.4 a width of 20.2 ends at 30.6,
    // giving edges 10 and 31. Using a and d directly as scales relies on the transform being
    // neither rotated nor mirrored.
    const float x3 = std::round(lowerLeft.x + r.width * world.a);
    const float yTop = std::round(outputHeight - lowerLeft.y - r.height * world.d);
    const float yBottom = std::round(outputHeight - lowerLeft.y);
    // Borders in screen pixels: the sprite's pixels at one canvas unit each, scaled with the element,
    // shrunk together when the element is smaller than its borders.
    float left = slice.borderLeft * world.a, right = slice.borderRight * world.a;
    float top = slice.borderTop * world.d, bottom = slice.borderBottom * world.d;
    const float width = x3 - x0, height = yBottom - yTop;
    // Both borders shrink by one factor and keep their proportion: two of 20 in a width of 30 get
    // k = 0.75 and become 15 each, leaving the middle column empty.
    if (left + right > width && left + right > 0) {
        const float k = width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > height && top + bottom > 0) {
        const float k = height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const int w = slice.width, h = slice.height;
    // Neighbouring pieces share these rounded edges, so no gap or overlap opens between them. The
    // rows count from the top, so borderTop comes first: a sprite 32 high with borders of 8 gives
    // 0, 8, 24, 32.
    return {{x0, std::round(x0 + left), std::round(x3 - right), x3},
            {yTop, std::round(yTop + top), std::round(yBottom - bottom), yBottom},
            {0, slice.borderLeft, w - slice.borderRight, w},
            {0, slice.borderTop, h - slice.borderBottom, h}};
}

Rect PlaceTextRun(const DrawTextRun& run, Vector2 pixels) {
    const float scale = std::hypot(run.transform.c, run.transform.d);
    const Rect& box = run.box;
    // Converts the rendered pixels back to local units; a zero scale counts as 1 to avoid dividing
    // by zero.
    float w = pixels.x / (scale > 0.0f ? scale : 1.0f);
    float h = pixels.y / (scale > 0.0f ? scale : 1.0f);
    if (run.shrinkToFit && box.width > 0.0f && w > box.width) {
        // The height must be scaled before w is overwritten: 200 x 40 in a box 100 wide becomes
        // 100 x 20.
        h *= box.width / w;
        w = box.width;
    }
    // Depends on the order of the enumerators, three columns to a row: value 5 gives column 2 and
    // row 1, right and middle.
    const int a = static_cast<int>(run.alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    // A run wider than its box that may not shrink gets a negative offset when centred, so it
    // sticks out equally on both sides.
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) / 2.0f : box.x + box.width - w;
    const float y = row == 0 ? box.y + box.height - h : row == 1 ? box.y + (box.height - h) / 2.0f : box.y;
    return {x, y, w, h};
}

void BuildDrawList(const World& world, DrawList& list) {
    list.Clear();
    DrawListBuilder builder(list, world.ScreenSize());
    // Roots start without a parent transform and at full alpha; a later root is drawn over the
    // earlier ones.
    for (const auto& root : world.Roots()) builder.Walk(*root, nullptr, 1.0f);
}

}  // namespace Platform
