// The draw list built from small scenes: which element draws, group alpha, slicing, cropping,
// text placement and meshes; and the element kinds the raycast reads.
#include <gtest/gtest.h>

#include <variant>

#include "platform/input/InputSystem.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

class DrawListTest : public TestSupport::WorldFixture {
protected:
    // One list serves several builds within a test. BuildDrawList replaces its contents, so the
    // counts below are for the latest build and not a running total.
    DrawList list;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        // With this size the middle of the canvas, local (0, 0), is at pixel (540, 960), and the
        // expected screen positions below follow from that.
        world->SetScreenSize({1080, 1920});  // one pixel per canvas unit
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Without a parent the object goes directly under the canvas. The position is relative to the
    // middle of the parent, and the rectangle is centred on it unless the test changes the pivot.
    SceneObject& Child(const std::string& name, Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject& o = (parent ? *parent : *canvas).CreateChild(name);
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = size;
        return o;
    }
    // One border width is used for all four sides; 0 makes a sprite that cannot be sliced.
    static SpriteHandle MakeSprite(int textureId, int width, int height, int border = 0) {
        auto sprite = std::make_shared<Sprite>("s" + std::to_string(textureId), width, height);
        sprite->textureId = textureId;
        sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = border;
        return sprite;
    }
    // Fetches a command and checks its kind. The reference points into the list, so it has to be
    // fetched again after the next BuildDrawList.
    template <class T>
    const T& Command(std::size_t index) {
        EXPECT_LT(index, list.commands.size());
        const T* command = index < list.commands.size() ? std::get_if<T>(&list.commands[index]) : nullptr;
        EXPECT_NE(command, nullptr) << "command " << index << " is of another kind";
        // A fatal assertion cannot be used in a function that returns a value, so a wrong index or
        // kind records a failure and hands out this default command, and the test can go on
        // without a null pointer.
        static const T none{};
        return command ? *command : none;
    }
    // Where a point of the command's local space lands on the screen, in pixels, y up.
    static Vector2 OnScreen(const Affine2D& transform, Vector2 local) { return transform.Apply(local); }
};

TEST_F(DrawListTest, EachEnabledImageOfAnObjectDrawsItselfInComponentOrder) {
    SceneObject& o = Child("two images", {0, 0}, {100, 100});
    Image& first = o.AddComponent<Image>();
    first.sprite = MakeSprite(7, 10, 10);
    first.color = Color(1, 0, 0, 1);
    Image& second = o.AddComponent<Image>();
    second.sprite = MakeSprite(8, 10, 10);
    second.color = Color(0, 0, 1, 1);
    second.greyscale = true;

    // Both images sit on one object, so a builder that looked up the object's first image for each
    // of them would draw sprite 7 twice.
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(Command<DrawQuad>(0).textureId, 7);
    EXPECT_EQ(Command<DrawQuad>(0).tint, Color(1, 0, 0, 1));
    EXPECT_EQ(Command<DrawQuad>(1).textureId, 8) << "the second image draws its own sprite";
    EXPECT_EQ(Command<DrawQuad>(1).tint, Color(0, 0, 1, 1));
    EXPECT_TRUE(Command<DrawQuad>(1).greyscale);

    // A disabled first image draws nothing; the enabled one after it still draws itself.
    first.SetEnabled(false);
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(Command<DrawQuad>(0).textureId, 8);

    // No sprite: a plain square of the colour.
    second.sprite = nullptr;
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(Command<DrawQuad>(0).textureId, DrawQuad::kPlain);
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTreeAndHidesWhatItFadesOut) {
    SceneObject& outer = Child("outer", {0, 0}, {500, 500});
    outer.AddComponent<ElementGroup>().alpha = 0.5f;
    SceneObject& inner = Child("inner", {0, 0}, {400, 400}, &outer);
    auto& innerGroup = inner.AddComponent<ElementGroup>();
    innerGroup.alpha = 0.5f;
    Image& image = Child("image", {0, 0}, {100, 100}, &inner).AddComponent<Image>();
    image.color = Color(1, 1, 1, 0.8f);
    Text& text = Child("text", {0, 0}, {100, 100}, &inner).AddComponent<Text>();
    text.text = "a";
    text.color = Color(0, 1, 0, 0.5f);
    auto& mesh = Child("mesh", {0, 0}, {100, 100}, &inner).AddComponent<MeshGraphic>();
    mesh.color = Color(1, 1, 1, 0.5f);
    mesh.AddQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}, Color(1, 0.5f, 1, 1));

    // Both groups apply: 0.5 * 0.5 = 0.25, so the image ends at 0.8 * 0.25 = 0.2. A mesh has no
    // tint in its command; its colour is multiplied into the vertices instead, giving green 1 *
    // 0.5 and alpha 0.5 * 1 * 0.25 = 0.125.
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(Command<DrawQuad>(0).tint.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(Command<DrawTextRun>(1).color.a, 0.5f * 0.25f);
    EXPECT_EQ(Command<DrawTextRun>(1).color.g, 1.0f) << "the colour stays, only the alpha fades";
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(list.vertices[0].color.g, 0.5f);

    // A disabled group passes its subtree's alpha on untouched.
    innerGroup.SetEnabled(false);
    BuildDrawList(*world, list);
    // With the inner group disabled only the outer 0.5 counts, so the alpha is 0.4. A disabled
    // group acts as if its alpha were 1, not 0.
    EXPECT_FLOAT_EQ(Command<DrawQuad>(0).tint.a, 0.8f * 0.5f);

    // Alpha zero anywhere above, an inactive object, or a transparent element: nothing drawn.
    innerGroup.SetEnabled(true);
    innerGroup.alpha = 0.0f;
    BuildDrawList(*world, list);
    EXPECT_TRUE(list.commands.empty());
    // The vertices are checked too, as a mesh that was hidden late could leave its vertices in the
    // list without a command.
    EXPECT_TRUE(list.vertices.empty());
    // The alpha goes back to 1 first, so that the empty list that follows is due to the inactive
    // object and not to the fade.
    innerGroup.alpha = 1.0f;
    inner.SetActive(false);
    BuildDrawList(*world, list);
    EXPECT_TRUE(list.commands.empty());
    inner.SetActive(true);
    // The three ways to vanish are mixed here: the mesh through its inactive object, the image and
    // the text through their own alpha of 0 under groups that are visible again.
    mesh.Owner().SetActive(false);
    image.color.a = 0.0f;
    text.color.a = 0.0f;
    BuildDrawList(*world, list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(DrawListTest, CommandsCarryTheObjectsWorldTransformAndLocalRectangle) {
    SceneObject& parent = Child("parent", {100, 50}, {400, 400});
    parent.Rect().localScale = {2, 2, 1};
    parent.Rect().localRotation = 30;
    SceneObject& o = Child("o", {10, 20}, {60, 40}, &parent);
    // With the pivot in the lower left corner the local rectangle starts at (0, 0). It keeps its
    // unscaled size of 60 x 40, because the parent's scale and rotation belong to the transform.
    o.Rect().pivot = {0, 0};
    o.AddComponent<Image>();
    BuildDrawList(*world, list);
    const DrawQuad& quad = Command<DrawQuad>(0);
    EXPECT_EQ(quad.rect, Rect(0, 0, 60, 40));
    const Affine2D expected = o.Rect().WorldMatrix();
    // Compared without a tolerance: the command has to carry the object's own world matrix, not
    // one computed along another path.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(60, 40)}) {
        EXPECT_EQ(OnScreen(quad.transform, corner).x, OnScreen(expected, corner).x);
        EXPECT_EQ(OnScreen(quad.transform, corner).y, OnScreen(expected, corner).y);
    }
}

TEST_F(DrawListTest, ASlicedImageWithBordersIsANineSliceUnlessTurned) {
    SceneObject& panel = Child("panel", {0, 0}, {300, 120});
    Image& image = panel.AddComponent<Image>();
    image.sprite = MakeSprite(3, 40, 30, 8);
    image.type = Image::Type::Sliced;
    image.color = Color(1, 1, 1, 0.5f);
    BuildDrawList(*world, list);
    const DrawNineSlice& slice = Command<DrawNineSlice>(0);
    EXPECT_EQ(slice.textureId, 3);
    EXPECT_EQ(slice.width, 40);
    EXPECT_EQ(slice.height, 30);
    EXPECT_EQ(slice.borderLeft, 8);
    EXPECT_EQ(slice.borderTop, 8);
    // The rectangle is local and centred on the pivot, so 300 x 120 starts at (-150, -60). The
    // sprite's own 40 x 30 goes along separately, since the borders are measured in its pixels.
    EXPECT_EQ(slice.rect, Rect(-150, -60, 300, 120));
    EXPECT_FLOAT_EQ(slice.tint.a, 0.5f);

    // Rotated or mirrored, or without borders, it is drawn whole.
    struct Case {
        const char* what;
        float rotation;
        Vector3 scale;
        int border;
    };
    // Each case sets rotation, scale and border anew and departs from the sliceable state in one
    // of them, so nothing carries over from the case before.
    for (const Case& c : {Case{"rotated", 90, {1, 1, 1}, 8}, Case{"mirrored", 0, {-1, 1, 1}, 8},
                          Case{"no borders", 0, {1, 1, 1}, 0}}) {
        panel.Rect().localRotation = c.rotation;
        panel.Rect().localScale = c.scale;
        image.sprite = MakeSprite(3, 40, 30, c.border);
        BuildDrawList(*world, list);
        ASSERT_EQ(list.commands.size(), 1u) << c.what;
        EXPECT_TRUE(std::holds_alternative<DrawQuad>(list.commands[0])) << c.what;
    }
}

TEST_F(DrawListTest, ACroppedRawImageShowsTheCentrePartWithTheRectanglesShape) {
    struct Case {
        int width, height;
        Vector2 size;
        PixelRect expected;
    };
    // The crop keeps the full extent of one side and centres the other. 200 x 100 in a square
    // frame keeps a width of 100 from x = (200 - 100) / 2 = 50; 100 x 300 in a 2:1 frame keeps a
    // height of 50 from y = (300 - 50) / 2 = 125.
    for (const Case& c : {Case{200, 100, {100, 100}, {50, 0, 100, 100}},   // wide picture, square frame
                          Case{100, 300, {200, 100}, {0, 125, 100, 50}},   // tall picture, wide frame
                          Case{64, 64, {50, 50}, {0, 0, 64, 64}}}) {      // the same shape: all of it
        SceneObject& o = Child("picture", {0, 0}, c.size);
        RawImage& raw = o.AddComponent<RawImage>();
        raw.texture = MakeTexture(ImageData{c.width, c.height, std::vector<std::uint8_t>(c.width * c.height * 4, 255)});
        raw.cropToFill = true;
        BuildDrawList(*world, list);
        const DrawQuad& quad = Command<DrawQuad>(0);
        EXPECT_EQ(quad.picture, raw.texture);
        ASSERT_TRUE(quad.source.has_value());
        EXPECT_EQ(*quad.source, c.expected) << c.width << "x" << c.height;
        raw.cropToFill = false;
        BuildDrawList(*world, list);
        EXPECT_FALSE(Command<DrawQuad>(0).source.has_value()) << "stretched whole";
        // The object is switched off so that command 0 of the next case belongs to the next
        // picture.
        o.SetActive(false);
    }

    // A store image by id draws whole; no picture at all draws nothing.
    SceneObject& o = Child("by id", {0, 0}, {10, 10});
    RawImage& raw = o.AddComponent<RawImage>();
    BuildDrawList(*world, list);
    EXPECT_TRUE(list.commands.empty());
    raw.textureId = 4;
    BuildDrawList(*world, list);
    EXPECT_EQ(Command<DrawQuad>(0).textureId, 4);
    EXPECT_EQ(Command<DrawQuad>(0).picture, nullptr);
}

TEST_F(DrawListTest, ImagesWhollyOffTheScreenAreLeftOut) {
    // The canvas puts (0, 0) at the screen's centre, 1080 x 1920 pixels.
    struct Case {
        const char* name;
        Vector2 position;
        bool drawn;
    };
    // The boxes are 200 high, so at y = 960 one reaches from 860 to 1060 and is still half
    // visible, while at y = -1100 its top edge is at -1000, below the screen's edge at -960.
    const Case cases[] = {
        {"inside", {0, 0}, true},
        {"half over the top edge", {0, 960}, true},
        {"just below the bottom", {0, -1100}, false},
        {"far to the right", {2000, 0}, false},
    };
    for (const Case& c : cases) {
        SceneObject& row = Child(c.name, c.position, {200, 200});
        row.AddComponent<Image>().sprite = MakeSprite(3, 10, 10, 2);  // sliced or not, the same rule
        row.GetComponent<Image>()->type = Image::Type::Sliced;
        BuildDrawList(*world, list);
        EXPECT_EQ(list.commands.size(), c.drawn ? 1u : 0u) << c.name;
        // The row is destroyed and the world ticked before the next case, since a visible row left
        // over would be counted there. The tick of zero seconds lets no time pass.
        world->Destroy(row);
        world->Tick(0.0f);
    }
}

// The rendered width of a line is not known when the list is built; PlaceTextRun is given it
// later. Text is therefore judged with a margin around its box, and only what is far outside is
// dropped.
TEST_F(DrawListTest, TextFarOffTheScreenIsLeftOutButALineThatMayRunOntoItIsKept) {
    struct Case {
        const char* name;
        Vector2 position;
        bool drawn;
    };
    // A box of 200 x 60 with 40-unit letters; the screen's edges are at x = +-540, y = +-960.
    const Case cases[] = {
        {"inside", {0, 0}, true},
        {"its box just past the right edge, its line may run back", {700, 0}, true},
        {"a line's height below the bottom", {0, -1030}, true},
        {"a screen's height below", {0, -2900}, false},
        {"far to the left", {-1500, 0}, false},
    };
    // At x = 700 the box spans 600 to 800, 60 units past the edge at 540, and is kept. At x =
    // -1500 it ends at -1400, which is 860 units out, and is dropped. At y = -1030 its top is at
    // -1000, 40 units below the edge, the height of one line.
    for (const Case& c : cases) {
        SceneObject& label = Child(c.name, c.position, {200, 60});
        Text& text = label.AddComponent<Text>();
        text.text = "Times Square";
        text.fontSize = 40;
        BuildDrawList(*world, list);
        EXPECT_EQ(list.commands.size(), c.drawn ? 1u : 0u) << c.name;
        world->Destroy(label);
        world->Tick(0.0f);
    }
}

TEST_F(DrawListTest, TextRunsAreSizedOnScreenAndPlacedInTheirBoxByTheAlignment) {
    SceneObject& scaled = Child("scaled", {0, 0}, {1000, 1000});
    scaled.Rect().localScale = {0.5f, 0.5f, 1};
    SceneObject& label = Child("label", {0, 0}, {400, 200}, &scaled);
    Text& text = label.AddComponent<Text>();
    text.text = "WORD";
    text.fontSize = 60;
    text.bold = true;
    text.color = Color(1, 0, 0, 1);
    BuildDrawList(*world, list);
    const DrawTextRun& run = Command<DrawTextRun>(0);
    EXPECT_EQ(run.text, "WORD");
    EXPECT_EQ(run.pixelSize, 30) << "60 units at half scale";
    EXPECT_TRUE(run.bold);
    // The box stays in local units, unlike the pixel size above, so PlaceTextRun has to convert
    // the rendered size back before it can align it.
    EXPECT_EQ(run.box, Rect(-200, -100, 400, 200));

    // Rendered 100 x 20 pixels: 200 x 40 local units at half scale, in a box 400 x 200 from (-200, -100).
    struct Case {
        Text::Alignment alignment;
        Rect expected;
    };
    // Local y points up, so the upper left run starts at 100 - 40 = 60 and the lower one at the
    // bottom edge, -100. A right-aligned run starts at 200 - 200 = 0, and a vertically centred one
    // at -40 / 2 = -20.
    for (const Case& c : {Case{Text::Alignment::UpperLeft, {-200, 60, 200, 40}},
                          Case{Text::Alignment::MiddleCenter, {-100, -20, 200, 40}},
                          Case{Text::Alignment::LowerRight, {0, -100, 200, 40}},
                          Case{Text::Alignment::MiddleRight, {0, -20, 200, 40}}}) {
        text.alignment = c.alignment;
        BuildDrawList(*world, list);
        EXPECT_EQ(PlaceTextRun(Command<DrawTextRun>(0), {100, 20}), c.expected) << static_cast<int>(c.alignment);
    }

    // Rendered 400 x 20 pixels, 800 local units wide: over the box's sides, unless it shrinks to
    // fit, which keeps its shape at the box's width.
    text.alignment = Text::Alignment::MiddleCenter;
    BuildDrawList(*world, list);
    // The overflow is shared by both sides: 800 units centred on 0 start at -400, 200 outside the
    // box on the left and on the right.
    EXPECT_EQ(PlaceTextRun(Command<DrawTextRun>(0), {400, 20}), Rect(-400, -20, 800, 40));
    text.shrinkToFit = true;
    BuildDrawList(*world, list);
    // The factor is 400 / 800 = 0.5 and applies to the height as well, so 40 becomes 20 and the
    // centred run starts at y = -10.
    EXPECT_EQ(PlaceTextRun(Command<DrawTextRun>(0), {400, 20}), Rect(-200, -10, 400, 20));
    EXPECT_EQ(PlaceTextRun(Command<DrawTextRun>(0), {100, 20}), Rect(-100, -20, 200, 40)) << "a run that fits keeps its size";
    text.shrinkToFit = false;

    // The font size stays within what a font can be opened at; empty text draws nothing.
    text.fontSize = 5000;
    BuildDrawList(*world, list);
    EXPECT_EQ(Command<DrawTextRun>(0).pixelSize, 400);
    text.fontSize = 1;
    BuildDrawList(*world, list);
    EXPECT_EQ(Command<DrawTextRun>(0).pixelSize, 4);
    text.text.clear();
    BuildDrawList(*world, list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(DrawListTest, MeshesShareTheListsVerticesAndABrokenMeshDrawsNothing) {
    SceneObject& a = Child("a", {100, 0}, {10, 10});
    a.AddComponent<MeshGraphic>().AddQuad({0, 0}, {10, 0}, {10, 10}, {0, 10}, Color(1, 0, 0, 1));
    SceneObject& b = Child("b", {0, 0}, {10, 10});
    auto& second = b.AddComponent<MeshGraphic>();
    second.AddQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}, Color(0, 1, 0, 1));
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 2u);
    // A quad is two triangles, four vertices and six indices, so the second mesh starts at vertex
    // 4 and index 6.
    const DrawMesh& last = Command<DrawMesh>(1);
    EXPECT_EQ(last.firstVertex, 4u);
    EXPECT_EQ(last.vertexCount, 4u);
    EXPECT_EQ(last.firstIndex, 6u);
    EXPECT_EQ(last.indexCount, 6u);
    // A renderer therefore has to add firstVertex to each index; used as they are, the indices of
    // the second mesh would pick out the vertices of the first.
    EXPECT_EQ(list.indices[last.firstIndex], 0) << "indices count from the mesh's own first vertex";
    // Vertices are on the screen: the canvas puts local (0, 0) of "a" at (540 + 100, 960).
    EXPECT_EQ(list.vertices[1].position, Vector2(650, 960));

    second.indices.push_back(4);  // past its four vertices
    // One bad index costs the whole mesh, not just its triangle. The vertices are back to the four
    // of "a", so nothing of the broken mesh stays in the list.
    BuildDrawList(*world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.vertices.size(), 4u);
    // Clearing also removes the bad index, and a mesh without any geometry adds no command, so the
    // one that is left is still that of "a".
    second.Clear();
    BuildDrawList(*world, list);
    EXPECT_EQ(list.commands.size(), 1u);
}

TEST_F(DrawListTest, TheRaycastHitsTheElementKindsThatTakeEventsAndOnlyEnabledOnes) {
    InputSystem input(*world);
    // Raycast takes screen pixels, and this is where the canvas puts its origin, so the point is
    // in the middle of the object, and a miss cannot come from the position.
    const Vector2 centre{540, 960};
    SceneObject& o = Child("o", {0, 0}, {100, 100});
    o.AddComponent<MeshGraphic>().AddQuad({-50, -50}, {50, -50}, {50, 50}, {-50, 50}, Color::White());
    EXPECT_EQ(input.Raycast(centre), nullptr) << "a mesh is drawn only";
    Text& text = o.AddComponent<Text>();
    text.text = "a";
    EXPECT_EQ(input.Raycast(centre), nullptr) << "text is no target by default";
    text.raycastTarget = true;
    EXPECT_EQ(input.Raycast(centre), &o);
    // The text is taken out again before the raw image is added, and the raw image before the
    // plain images, so that each hit can be put down to the newest element.
    text.raycastTarget = false;
    RawImage& raw = o.AddComponent<RawImage>();
    EXPECT_EQ(input.Raycast(centre), &o) << "a raw image is a target by default";
    raw.raycastTarget = false;
    Image& first = o.AddComponent<Image>();
    Image& second = o.AddComponent<Image>();
    second.raycastTarget = false;
    // The first image is still a target by default, so the object is hit although its second image
    // is not one.
    EXPECT_EQ(input.Raycast(centre), &o);
    first.SetEnabled(false);
    EXPECT_EQ(input.Raycast(centre), nullptr) << "a disabled image takes nothing, and the other is no target";
    // The enabled image is the second one, so the raycast has to look past the disabled first
    // image, as drawing does, instead of stopping at the first one it finds.
    second.raycastTarget = true;
    EXPECT_EQ(input.Raycast(centre), &o);
}

}  // namespace
