// The word board in the puzzle screen as the game builds it, over every puzzle of the shipped
// content: its boxes stay in the band between the top bar and title and the word bubble, wheel and
// buttons, never over the title, as large as that band allows and centred in it, on a phone of the
// reference shape, a taller one and a wide window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "glimora/word/setup/BoardSetup.h"
#include "glimora/word/setup/GameSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/ui/Canvas.h"
#include "support/WorldFixture.h"

#ifndef GLIMORA_TEST_ASSETS_DIR
#error "the build names the assets folder of the tests"
#endif

namespace {

namespace WA = Kestrum::Word::Assembling;
using Platform::SceneObject;
using Platform::Vector2;

// The part of the canvas something covers: canvas units from the canvas's centre, y up.
struct Box {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    void Cover(Vector2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void Cover(const Box& other) {
        Cover(Vector2(other.left, other.bottom));
        Cover(Vector2(other.right, other.top));
    }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "[" << box.left << " " << box.bottom << " " << box.right << " " << box.top << "]";
}

// Where a puzzle is in the content, and its name for the failures.
struct Puzzle {
    int stage, level, subLevel;
    std::string name;
};

class BoardPlacementTest : public TestSupport::WorldFixture {
protected:
    Platform::SpriteStore sprites;
    WA::StagesData content;
    std::vector<Platform::ObjectTemplate> systems;

    void SetUp() override {
        const std::filesystem::path assets = GLIMORA_TEST_ASSETS_DIR;
        ASSERT_GT(sprites.LoadManifest(assets, log), 0) << "the sprites are drawn into " << assets;
        resources.AddRoot(assets / "text");
        const std::optional<std::string> text = resources.LoadText("stagedata");
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(Platform::FromJson(*text, content).ok);

        auto persisters = std::make_shared<SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        persisters->CreateChild("WAPersister").AddComponent<WA::WAPersister>();
        systems = {persisters, Glimora::Word::BuildSpriteManager(sprites, content)};
        world->RegisterScene("Menu", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
        });
        world->RegisterScene("Game", [this](Platform::World& w) {
            Glimora::Word::BuildGameScene(w, systems, Glimora::Word::GameSceneAssets{sprites, content});
        });
        Load("Menu");
    }
    void TearDown() override { world.reset(); }

    void Load(const char* scene) {
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    void Play(const Puzzle& puzzle) {
        auto& progress = *Kestrum::Core::KesEngine::Instance()
                              ->GetSystem<Kestrum::Serialization::GamePersisters>()
                              ->GetPersister<WA::WAPersister>();
        progress.SetStageIdx(puzzle.stage);
        progress.SetLevelIdx(puzzle.level);
        progress.SetSubLevelIdx(puzzle.subLevel);
        Load("Game");
    }

    // One puzzle of every board shape: the board sees nothing of a puzzle but the lengths of its
    // words, so these lay out as every puzzle does.
    std::vector<Puzzle> PuzzlesOfEveryShape() const {
        std::map<std::vector<std::size_t>, Puzzle> shapes;
        for (std::size_t s = 0; s < content.Stages.size(); ++s)
            for (std::size_t l = 0; l < content.Stages[s].Levels.size(); ++l)
                for (std::size_t k = 0; k < content.Stages[s].Levels[l].SubLevels.size(); ++k) {
                    std::vector<std::size_t> shape;
                    for (const std::string& word : content.Stages[s].Levels[l].SubLevels[k].Words)
                        shape.push_back(word.size());
                    shapes.emplace(shape, Puzzle{static_cast<int>(s), static_cast<int>(l), static_cast<int>(k),
                                                 content.Stages[s].Levels[l].Identity.Name + " " +
                                                     std::to_string(k + 1)});
                }
        std::vector<Puzzle> puzzles;
        for (const auto& [shape, puzzle] : shapes) puzzles.push_back(puzzle);
        return puzzles;
    }

    const SceneObject& Canvas() const { return *world->Find("MainCanvas"); }
    const SceneObject& Part(const char* name) const {
        const SceneObject* part = Canvas().Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part != nullptr ? *part : Canvas();
    }
    // What object covers on the canvas, and with everything under it, what it draws.
    Box Covered(const SceneObject& object, bool withChildren) const {
        const Platform::ElementRect& canvas = Canvas().Rect();
        const Vector2 origin = canvas.WorldPosition();
        const float unit = canvas.WorldScale().x;
        Box box;
        const auto cover = [&](const auto& self, const SceneObject& o) -> void {
            const Platform::Rect r = o.Rect().LocalRect();
            const Platform::Affine2D placed = o.Rect().WorldMatrix();
            for (const Vector2 corner : {Vector2(r.x, r.y), Vector2(r.x + r.width, r.y + r.height),
                                         Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)})
                box.Cover((placed.Apply(corner) - origin) / unit);
            if (withChildren)
                for (const auto& child : o.Children()) self(self, *child);
        };
        cover(cover, object);
        return box;
    }
    Box Drawn(const SceneObject& object) const { return Covered(object, true); }
    Box Drawn(std::initializer_list<const char*> names) const {
        Box box;
        for (const char* name : names) box.Cover(Drawn(Part(name)));
        return box;
    }
};

// The largest box any board shows: a short puzzle's, the size the board always had for those.
constexpr float kLargestBox = 150.0f;

TEST_F(BoardPlacementTest, EveryPuzzleFitsTheFreeBandLargeAndCentredOnEveryScreen) {
    const std::vector<Puzzle> puzzles = PuzzlesOfEveryShape();
    ASSERT_GT(puzzles.size(), 10u);
    const struct {
        const char* name;
        Vector2 pixels;
        bool everyPuzzle;
    } screens[] = {{"reference", {1080, 1920}, true}, {"tall phone", {1080, 2400}, false}, {"wide window", {2560, 1440}, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        world->SetScreenSize(screen.pixels);
        for (const Puzzle& puzzle : puzzles) {
            // Elsewhere than the reference the puzzles that stretch the board most: the most rows,
            // and a long word on few rows.
            const auto& words = content.Stages[static_cast<std::size_t>(puzzle.stage)]
                                    .Levels[static_cast<std::size_t>(puzzle.level)]
                                    .SubLevels[static_cast<std::size_t>(puzzle.subLevel)]
                                    .Words;
            std::size_t longest = 0;
            for (const std::string& word : words) longest = std::max(longest, word.size());
            if (!screen.everyPuzzle && words.size() < 8 && !(words.size() == 5 && longest == 7)) continue;
            SCOPED_TRACE(puzzle.name);
            Play(puzzle);

            // The free band, from where the parts around the board are drawn; across the visible canvas.
            const Box above = Drawn({"TopBar", "LevelTitle", "LevelTitleShadow"});
            const Box below = Drawn({"WordBubble", "Wheel", "ShuffleButton", "HintButton", "FreeHintButton",
                                     "ExtraWordButton"});
            const float halfWidth = 0.5f * Canvas().Rect().Size().x;
            EXPECT_NEAR(Drawn({"TopBar"}).top, 0.5f * Canvas().Rect().Size().y, 25.0f) << "the top bar keeps to the top edge";
            const Box title = Drawn({"LevelTitle", "LevelTitleShadow"});

            const auto* board = world->FindComponent<WA::WAWordBoard>();
            ASSERT_NE(board, nullptr);
            Box drawn, boxes;
            float box = 0.0f, widestRow = 0.0f;
            std::size_t rows = 0;
            for (const WA::WABoardContainer* row : board->m_containers) {
                Box rowDrawn, rowBoxes;
                for (const WA::WABoardLetter* letter : row->Letters()) {
                    if (!letter->Owner().ActiveInHierarchy()) continue;
                    rowDrawn.Cover(Drawn(letter->Owner()));
                    const Box own = Covered(letter->Owner(), false);
                    rowBoxes.Cover(own);
                    box = own.Width();
                }
                if (row->LetterCount() == 0) continue;
                ++rows;
                EXPECT_FALSE(rowDrawn.Overlaps(title)) << "row " << rows << " " << rowDrawn << " under the title " << title;
                EXPECT_NEAR(rowBoxes.left + rowBoxes.right, 0.0f, 0.5f) << "row " << rows << " is centred";
                widestRow = std::max(widestRow, rowBoxes.Width());
                drawn.Cover(rowDrawn);
                boxes.Cover(rowBoxes);
            }
            ASSERT_EQ(rows, words.size());

            EXPECT_GE(drawn.bottom, below.top) << "the board " << drawn << " is over the bubble, wheel or buttons " << below;
            EXPECT_LE(drawn.top, above.bottom) << "the board " << drawn << " is over the title or the top bar " << above;
            EXPECT_GE(drawn.left, -halfWidth) << "the board " << drawn << " leaves the screen";
            EXPECT_LE(drawn.right, halfWidth) << "the board " << drawn << " leaves the screen";
            EXPECT_NEAR(boxes.bottom + boxes.top, above.bottom + below.top, 1.0f) << "centred in the band";
            // As large as the band allows: the boxes reach their largest size, or the rows fill
            // the band's height, or the longest word its width.
            const float roomDown = above.bottom - below.top - 2 * Glimora::Word::kBoardClearance;
            const float roomAcross = 2 * (halfWidth - Glimora::Word::kBoardSideMargin);
            EXPECT_LE(box, kLargestBox + 0.01f);
            EXPECT_TRUE(box > kLargestBox - 0.01f || boxes.Height() > roomDown - 1.0f || widestRow > roomAcross - 1.0f)
                << "boxes of " << box << " leave room: the rows take " << boxes.Height() << " of " << roomDown
                << ", the longest word " << widestRow << " of " << roomAcross;
        }
    }
    // The scene has no sound or ad systems, which their users report; the board has all it needs.
    for (const std::string& error : Errors()) EXPECT_EQ(error.find("board"), std::string::npos) << error;
}

}  // namespace
