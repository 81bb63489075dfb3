// The word board: rows taking their words' letters (and growing), the saved state shown at the
// start, reveals, the shake of a word found again, bad input, and the game's board drawn offscreen.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/CMessenger.h"
#include "kestrum/ui/utils/LayoutParts.h"
#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

// The board's scene data lives in the game layer, which this test binary does not link; its one
// source is compiled in here so that the screenshot shows the board exactly as the game builds it.
#include "glimora/word/setup/BoardSetup.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Platform::Image;
using Platform::SceneObject;
using Platform::SpriteHandle;

// One second is 60 steps, so a frame count divided by 60 gives seconds: 24 frames are 0.4 s.
constexpr float kFrame = 1.0f / 60.0f;

// The sprite registry over a sprite store, under the group identifiers of the art.
class StoreSprites : public Platform::ComponentOf<StoreSprites>, public ISpriteManager {
public:
    // Only the address of the store is kept, so the store has to outlive the world that holds this
    // component; TearDown sees to that order.
    explicit StoreSprites(const Platform::SpriteStore& store_) : store(&store_) {}
    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const override {
        return store->Find(groupId, id);
    }
    const Platform::SpriteStore* store;
};

// What InitObject gets in place of the scene's real starter: an engine to look systems up in, and
// an empty list of controllers.
class Starter : public Kestrum::Core::ISceneStarter {
public:
    explicit Starter(Kestrum::Core::KesEngine* engine_) : engine(engine_) {}
    Kestrum::Core::KesEngine* Engine() const override { return engine; }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return controllers; }
    Kestrum::Core::KesEngine* engine;
    std::vector<Kestrum::Core::ISceneController*> controllers;
};

// A scene with an engine (sprite registry and audio system) and a canvas; boards are built under
// the canvas and started the way the game controller starts them.
class BoardTest : public TestSupport::WorldFixture {
protected:
    // Serves as the resource root. SetUp puts the one sound into it before any scene is loaded.
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    // StoreSprites points at this store, so a test may add sprites to it before or after
    // LoadScene.
    Platform::SpriteStore sprites;
    // Owned by the world and set while the scene is built; null until LoadScene has run. Boards
    // are created as its children, so they go with the world too.
    SceneObject* canvas = nullptr;
    Kestrum::Core::KesEngine* engine = nullptr;
    std::unique_ptr<Kestrum::Generic::CMessenger> messenger;
    std::deque<WordData> words;  // the sub-level's progress records; stable addresses
    // The first pair names the box sprite and the group of the glyphs: with it a box shows "gold"
    // from group "none", and the letter c shows "c" from "font3". Start hands over whatever stands
    // here at that moment, so a test that wants another look sets it first.
    BoardPinsData theme{{"gold", "font3"}, {"pin_yellow", "font1"}};

    void SetUp() override {
        // 4410 samples at 44100 Hz are 0.1 s of silence. The content is of no interest; the tests
        // only ask the device how often "exist" was played.
        std::vector<std::int16_t> silence(4410, 0);
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx/exist.wav",
                                                Platform::EncodeWavPcm16(silence, 44100, 1)));
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
        messenger = std::make_unique<Kestrum::Generic::CMessenger>(log);
    }
    // The world belongs to the base class and would otherwise outlive this class's members.
    // Dropping it here destroys the scene while the sprite store, the audio device and the
    // messenger that its parts refer to still exist.
    void TearDown() override { world.reset(); }

    // Tiny stand-ins for the art: box backgrounds, the shadow shape and the glyphs a to z.
    void AddTestSprites() {
        // Two by two pixels of four bytes make the 16 bytes; at 255 each they are opaque white.
        const Platform::ImageData pixel{2, 2, std::vector<std::uint8_t>(16, 255)};
        for (const char* id : {"gold", "white"}) sprites.AddSprite("none", id, sprites.AddImage(pixel));
        for (char c = 'a'; c <= 'z'; ++c) {
            // The size of 40 x 50 is what the row test later expects as the size of a letter's
            // image.
            const Platform::ImageData glyph{40, 50, std::vector<std::uint8_t>(40 * 50 * 4, 255)};
            // Stored under lowercase names only, so a capital finds its glyph only if the board
            // lowers it first.
            sprites.AddSprite("font3", std::string(1, c), sprites.AddImage(glyph));
        }
    }
    void LoadScene(bool withSprites = true) {
        Kestrum::Audio::AudioSystemSetup audio;
        // Four effect players, more than the single sound the tests play at a time.
        audio.m_effectPlayers = 4;
        std::vector<Platform::ObjectTemplate> systems{Kestrum::Audio::BuildAudioSystem(audio)};
        // Without the registry the engine has no sprite manager to offer, even though the store
        // itself may be full; that is how the missing art case is made.
        if (withSprites) {
            auto registry = std::make_shared<SceneObject>("Sprites");
            registry->AddComponent<StoreSprites>(sprites);
            systems.push_back(registry);
        }
        // The templates are captured by value because the registered builder stays with the world
        // after this function has returned and its local list is gone.
        world->RegisterScene("Game", [this, systems](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            canvas = &w.CreateObject("Canvas");
            canvas->AddComponent<Platform::Canvas>();
        });
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        // The scene has been built by now, so both the canvas pointer and the engine instance are
        // there for the tests to use.
        engine = Kestrum::Core::KesEngine::Instance();
    }

    // A board of `rows` rows of maxLetter boxes each, the rows left where they stand.
    WAWordBoard& HandBoard(int rows, int maxLetter) {
        // One template serves every row. Each row holds a shared pointer to it, so it lives on
        // after this function returns.
        auto letter = std::make_shared<SceneObject>("box");
        letter->Rect().sizeDelta = {100, 100};
        auto& box = letter->AddComponent<Image>();
        auto& glyph = letter->CreateChild("glyph").AddComponent<Image>();
        auto& boardLetter = letter->AddComponent<WABoardLetter>();
        // These pointers lead to the template's own images. A copy must point at the images of the
        // copy instead, or all boxes would change together; the first test checks this for each
        // letter shown.
        boardLetter.m_box = &box;
        boardLetter.m_letter = &glyph;
        SceneObject& boardObject = canvas->CreateChild("Board");
        auto& board = boardObject.AddComponent<WAWordBoard>();
        for (int i = 0; i < rows; ++i) {
            // The name matters: the shake tween takes it as its id, so row 0 shakes as "row0".
            auto& row = boardObject.CreateChild("row" + std::to_string(i)).AddComponent<WABoardContainer>();
            row.m_letterTemplate = letter;
            row.m_maxLetter = maxLetter;
            // The order of this list decides which word goes where: the first word of the puzzle
            // gets the first row, and so on.
            board.m_containers.push_back(&row);
        }
        return board;
    }

    // What the game controller does: init, start with the sub-level's words, then one
    // RevealedWordEv per word with its saved positions.
    void Start(WAWordBoard& board, const std::vector<WordData>& puzzle, Kestrum::Core::KesEngine* withEngine) {
        // The words are added to those of earlier calls and never cleared here, so a second Start
        // in one test would pass the first puzzle's words along as well.
        for (const WordData& w : puzzle) words.push_back(w);
        std::vector<WordData*> records;
        for (WordData& w : words) records.push_back(&w);
        // The starter lives only until this call returns, so a board may use it while it is being
        // initialised but must not keep a reference to it.
        Starter starter(withEngine);
        board.InitObject(starter);
        // The board has to be listening before the reveals below are sent, or the saved state
        // would not reach it.
        messenger->AddObserver(&board);
        board.OnStartGame(InitGameData(records, "", StaticStageData(), IdentityData(), 0, 0, 100, theme, false));
        // Every word gets its message, also one with nothing revealed and one that found no row.
        // The bad input test relies on this: its fourth word is reported once at the start and
        // again here.
        for (const WordData& w : words) messenger->BroadcastMessage(RevealedWordEv(w));
    }
    void Start(WAWordBoard& board, const std::vector<WordData>& puzzle) { Start(board, puzzle, engine); }

    static WordData Word(const std::string& word, std::vector<int> revealed = {}) {
        WordData data(word);
        // Positions are passed on as given, unsorted or outside the word, so that tests can try
        // both.
        data.Revealed = std::move(revealed);
        return data;
    }
    // A row keeps spare boxes switched off, so the number of its letters says nothing about what
    // is seen; only active boxes are counted.
    static int ShownBoxes(const WABoardContainer& row) {
        int shown = 0;
        for (const WABoardLetter* letter : row.Letters()) shown += letter->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Lists what a player can read, in ascending order whatever the order of the reveals. A letter
    // needs an active box and an enabled image, so a revealed letter that has no glyph is left
    // out.
    static std::vector<int> RevealedPositions(const WABoardContainer& row) {
        std::vector<int> revealed;
        for (std::size_t i = 0; i < row.Letters().size(); ++i)
            if (row.Letters()[i]->Owner().ActiveSelf() && row.Letters()[i]->m_letter->Enabled())
                revealed.push_back(static_cast<int>(i));
        return revealed;
    }
    void UpdateBoard(WAWordBoard& board, int frames) {
        for (int i = 0; i < frames; ++i) {
            // No game controller runs in this scene, so the board's own update is called by hand,
            // once before each frame of the world.
            board.UpdateObject(kFrame);
            Frames(1, kFrame);
        }
    }
};

// Four rows of six boxes get words of four, six and eight letters, which covers a row with spare
// boxes, one that fits exactly, one that must grow, and one without a word.
TEST_F(BoardTest, RowsTakeTheirWordsLettersGrowWhenAWordIsLongerAndUnusedRowsStayHidden) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = HandBoard(4, 6);
    for (WABoardContainer* row : board.m_containers) EXPECT_EQ(ShownBoxes(*row), 0) << "hidden at creation";

    Start(board, {Word("cold"), Word("sunset"), Word("absolute")});
    struct Case {
        int row;
        std::string word;
        // The boxes a row owns, not those it shows: "cold" keeps all six and shows four, while
        // "absolute" needs two more than were made and ends with eight.
        std::size_t boxes;
    } cases[] = {{0, "cold", 6}, {1, "sunset", 6}, {2, "absolute", 8}, {3, "", 6}};
    const SpriteHandle gold = sprites.Find("none", "gold");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const WABoardContainer& row = *board.m_containers[static_cast<std::size_t>(c.row)];
        ASSERT_EQ(row.Letters().size(), c.boxes);
        EXPECT_EQ(ShownBoxes(row), static_cast<int>(c.word.size()));
        EXPECT_EQ(row.LetterCount(), static_cast<int>(c.word.size()));
        for (std::size_t i = 0; i < c.word.size(); ++i) {
            const WABoardLetter& letter = *row.Letters()[i];
            // The template is called "box", so this name shows that the boxes looked at are the
            // ones the row made and named itself.
            EXPECT_EQ(letter.Owner().Name(), "letter");
            EXPECT_TRUE(letter.Owner().ActiveSelf());
            EXPECT_EQ(letter.m_box->sprite, gold);
            EXPECT_EQ(letter.m_letter->sprite, sprites.Find("font3", std::string(1, c.word[i])));
            EXPECT_FALSE(letter.m_letter->Enabled()) << "the letter waits for its reveal";
            EXPECT_EQ(letter.m_letter->Owner().Rect().sizeDelta, Platform::Vector2(40, 50)) << "glyph's own size";
            // At 0.6 the 40 x 50 glyph takes up 24 x 30 units of its box, before any scaling of
            // the box itself.
            EXPECT_EQ(letter.m_letter->Owner().Rect().localScale, Platform::Vector3(0.6f, 0.6f, 1.0f));
            EXPECT_EQ(&letter.Owner().Parent()->Rect(), row.RowRect()) << "boxes live in their row";
            EXPECT_EQ(&letter.m_box->Owner(), &letter.Owner()) << "every box has images of its own";
            EXPECT_EQ(letter.m_letter->Owner().Parent(), &letter.Owner());
        }
    }
    EXPECT_EQ(board.RowOf("absolute"), board.m_containers[2]);
    EXPECT_TRUE(Errors().empty());
}

// The saved positions of the first two words are deliberately out of order, which must make no
// difference to what is shown.
TEST_F(BoardTest, TheSavedStateShowsAtStartAndARevealIsIdempotent) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = HandBoard(3, 6);
    Start(board, {Word("cold", {2, 0}), Word("sun", {0, 2, 1}), Word("dune")});
    EXPECT_EQ(RevealedPositions(*board.m_containers[0]), (std::vector<int>{0, 2}));
    EXPECT_EQ(RevealedPositions(*board.m_containers[1]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RevealedPositions(*board.m_containers[2]), std::vector<int>{});

    // A hint on "dune", then the whole of "cold" found.
    messenger->BroadcastMessage(RevealedWordEv("dune", {0}));
    messenger->BroadcastMessage(RevealedWordEv("cold", {0, 1, 2, 3}));
    EXPECT_EQ(RevealedPositions(*board.m_containers[2]), std::vector<int>{0});
    EXPECT_EQ(RevealedPositions(*board.m_containers[0]), (std::vector<int>{0, 1, 2, 3}));

    // Only two of the four open letters are named this time. A reveal adds to what is shown and
    // does not replace it, so all four stay.
    messenger->BroadcastMessage(RevealedWordEv("cold", {2, 0}));
    EXPECT_EQ(RevealedPositions(*board.m_containers[0]), (std::vector<int>{0, 1, 2, 3})) << "nothing hides again";
    EXPECT_TRUE(board.m_containers[0]->Letters()[2]->IsRevealed());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BoardTest, AWordFoundAgainShakesItsRowOnceWithOneSound) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = HandBoard(2, 6);
    Start(board, {Word("cold", {0, 1, 2, 3}), Word("sun")});
    SceneObject& row = board.m_containers[0]->Owner();

    messenger->BroadcastMessage(CompletedWordEv("cold"));
    // Sent again before any update has run, so the row must already count as shaking from the
    // moment the first message arrives.
    messenger->BroadcastMessage(CompletedWordEv("cold"));
    ASSERT_TRUE(board.IsShaking());
    EXPECT_EQ(board.ShakeTween()->TweenId(), "row0") << "the shake is named after its row";

    // Four passes of 0.1 s: up by 0.02, down, up, down.
    float largest = 1.0f;
    int frames = 0;
    // The limit of 60 frames keeps a shake that does not end from hanging the test; the frame
    // count below then fails instead.
    while (board.IsShaking() && frames < 60) {
        UpdateBoard(board, 1);
        largest = std::max(largest, row.Rect().localScale.x);
        ++frames;
        // A third message, about 0.05 s into the shake, must neither restart it nor play the sound
        // again.
        if (frames == 3) messenger->BroadcastMessage(CompletedWordEv("cold"));
    }
    EXPECT_EQ(device.PlaysOf("exist"), 1) << "messages are ignored while the row shakes";
    // Four passes of 0.1 s are 0.4 s, or 24 frames at the least. The ten frames above that leave
    // room for passes that end between two frames.
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 34);
    EXPECT_NEAR(largest, 1.02f, 1e-3f);
    EXPECT_FLOAT_EQ(row.Rect().localScale.x, 1.0f) << "back to its size";
    EXPECT_FLOAT_EQ(row.Rect().localScale.y, 1.0f);
    EXPECT_EQ(board.m_containers[1]->Owner().Rect().localScale.x, 1.0f) << "other rows stay still";

    // Once it has ended the row shakes again, also for the word as formed in capitals.
    messenger->BroadcastMessage(CompletedWordEv("COLD"));
    EXPECT_TRUE(board.IsShaking());
    UpdateBoard(board, 1);
    EXPECT_EQ(device.PlaysOf("exist"), 2);
    EXPECT_TRUE(Errors().empty());
}

// Each problem is reported through the log and the rest of the puzzle is still set up. The whole
// list of errors is compared, so a message too many fails as well.
TEST_F(BoardTest, BadInputIsReportedAndTheBoardGoesOn) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = HandBoard(3, 4);
    // Four words for three rows, a word twice, a letter without a glyph and saved positions
    // outside their word.
    Start(board, {Word("cold", {0, 9, -1}), Word("sun", {1}), Word("sun"), Word("dune", {0})});
    messenger->BroadcastMessage(RevealedWordEv("dune", {1}));
    messenger->BroadcastMessage(CompletedWordEv("moon"));
    EXPECT_FALSE(board.IsShaking());
    EXPECT_EQ(device.PlaysOf("exist"), 0);

    // The first two come from the start of the game, before any reveal. Then the reveals follow in
    // word order: the two bad positions of "cold", then "dune" without a row. The last two answer
    // the messages sent by the test itself. The second "sun" has no positions and adds nothing
    // here.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "word board: the puzzle holds \"sun\" twice; only its first row is revealed",
                            "word board has no row for word 3 \"dune\": 4 words, 3 rows",
                            "word board: letter 9 is outside \"cold\"",
                            "word board: letter -1 is outside \"cold\"",
                            "word board has no row for \"dune\"",
                            "word board has no row for \"dune\"",
                            "word board has no row for \"moon\"",
                        }));
    // The bad positions 9 and -1 are skipped one by one; position 0 of the same message is still
    // revealed.
    EXPECT_EQ(RevealedPositions(*board.m_containers[0]), std::vector<int>{0});
    EXPECT_EQ(RevealedPositions(*board.m_containers[1]), std::vector<int>{1});
    EXPECT_EQ(ShownBoxes(*board.m_containers[2]), 3) << "the repeated word still shows its boxes";
    // Two more frames of the world, to see that it keeps running after all this.
    Frames(2);
}

TEST_F(BoardTest, MissingArtLeavesBoxesEmptyInsteadOfDrawingPlainRectangles) {
    AddTestSprites();
    LoadScene(false);  // no sprite registry in the engine
    WAWordBoard& withoutSprites = HandBoard(1, 4);
    Start(withoutSprites, {Word("cold", {0})});
    // One message for the whole board, not one for each of the four letters.
    EXPECT_EQ(Errors(), std::vector<std::string>{"word board: no sprite manager; the letter boxes stay empty"});
    const WABoardLetter& first = *withoutSprites.m_containers[0]->Letters()[0];
    EXPECT_TRUE(first.Owner().ActiveSelf());
    // The box object is active but its image is switched off, because an enabled image without a
    // sprite would be drawn as a plain rectangle.
    EXPECT_FALSE(first.m_box->Enabled());
    // The reveal is remembered although there is nothing to show for it.
    EXPECT_TRUE(first.IsRevealed());
    EXPECT_FALSE(first.m_letter->Enabled()) << "no glyph to show";
}

TEST_F(BoardTest, ALetterWithoutAGlyphShowsNothingAndCapitalsFindTheLowercaseGlyphs) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = HandBoard(1, 4);
    Start(board, {Word("Co-d", {0, 1, 2, 3})});
    const auto& letters = board.m_containers[0]->Letters();
    EXPECT_EQ(letters[0]->m_letter->sprite, sprites.Find("font3", "c"));
    EXPECT_EQ(letters[2]->m_letter->sprite, nullptr);
    // Position 2 is the hyphen: it was revealed like the others, but its image stays off for want
    // of a glyph. Unlike a missing sprite manager, this is not reported as an error.
    EXPECT_EQ(RevealedPositions(*board.m_containers[0]), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(Errors().empty());
}

// ---- the game's board ----

std::filesystem::path BuiltAssets() {
    // A directory named in the environment wins and is returned unchecked; LoadArt is what looks
    // for the manifest in it.
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    // The test binary sits in <build>/tests; the build draws its art into <build>/assets.
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Two steps up from the binary: /b/tests/board leads to /b/assets. If the link cannot be read,
    // the path is empty.
    return error ? std::filesystem::path() : exe.parent_path().parent_path() / "assets";
}

class GameBoardTest : public BoardTest {
protected:
    // Loads the build's art; false when there is none.
    bool LoadArt() {
        const std::filesystem::path dir = BuiltAssets();
        if (!std::filesystem::exists(dir / "sprites/manifest.json")) return false;
        return sprites.LoadManifest(dir, log) > 0;
    }
};

// The layout is measured with the plain test sprites, so this runs without the build's art.
TEST_F(GameBoardTest, TheBoardHasItsRowsAndAFullPuzzleFillsItsBand) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = Glimora::Word::BuildBoard(*canvas, sprites, 8);
    // Bottom first, then top, in canvas units from the centre: a band 620 units high.
    const Glimora::Word::BoardBand band{80.0f, 700.0f};
    Glimora::Word::PlaceBoard(board, band);
    ASSERT_EQ(board.m_containers.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(board.m_containers[i]->Owner().Name(), "row" + std::to_string(i));

    // The largest shipped puzzles: eight words, the longest of seven letters.
    Start(board, {Word("rat"), Word("art"), Word("tar"), Word("star"), Word("tears"), Word("rates"), Word("stare"),
                  Word("treason", {0, 1, 2, 3, 4, 5, 6})});
    EXPECT_EQ(board.m_containers[7]->Letters().size(), 7u) << "seven boxes made in advance";
    // Canvas units, relative to the canvas centre.
    const Platform::Vector2 origin = canvas->Rect().WorldPosition();
    // World positions are in screen pixels. Taking off the canvas centre and dividing by its scale
    // turns them into canvas units, the measure of the band and the margin.
    const float unit = canvas->Rect().WorldScale().x;
    const auto onCanvas = [&](const Platform::ElementRect& rect) { return (rect.WorldPosition() - origin) / unit; };
    const float halfWidth = 0.5f * canvas->Rect().Size().x - Glimora::Word::kBoardSideMargin;
    float lowest = 1e9f, highest = -1e9f;
    for (WABoardContainer* row : board.m_containers)
        for (int i = 0; i < row->LetterCount(); ++i) {
            const Platform::ElementRect& rect = row->Letters()[static_cast<std::size_t>(i)]->Owner().Rect();
            const Platform::Vector2 p = onCanvas(rect);
            // The boxes are square, so the width found here also serves for their upper and lower
            // edges below.
            const float size = rect.Size().x * rect.WorldScale().x / unit;
            EXPECT_GE(p.x - size / 2, -halfWidth - 0.5f);
            EXPECT_LE(p.x + size / 2, halfWidth + 0.5f);
            lowest = std::min(lowest, p.y - size / 2);
            highest = std::max(highest, p.y + size / 2);
        }
    EXPECT_NEAR(lowest, band.bottom, 0.5f) << "eight rows take the band's whole height";
    EXPECT_NEAR(highest, band.top, 0.5f);
    const float firstX = onCanvas(board.m_containers[0]->Letters()[0]->Owner().Rect()).x;
    // Letter 2 is the last of "rat". In a centred row the outer boxes lie equally far to the left
    // and right, so their positions add up to zero.
    const float lastX = onCanvas(board.m_containers[0]->Letters()[2]->Owner().Rect()).x;
    EXPECT_NEAR(firstX + lastX, 0.0f, 0.01f) << "rows are centred";

    // The reveal pops the box from small past its size and settles at its size.
    const SceneObject& pop = *board.m_containers[7]->Letters()[0]->Owner().Find("pop");
    // Both start outside the range expected, so the first frame replaces them.
    float largest = 0.0f, smallest = 2.0f;
    for (int i = 0; i < 30; ++i) {
        UpdateBoard(board, 1);
        largest = std::max(largest, pop.Rect().localScale.x);
        smallest = std::min(smallest, pop.Rect().localScale.x);
    }
    EXPECT_LT(smallest, 0.6f);
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(pop.Rect().localScale.x, 1.0f);
    const WABoardLetter& revealed = *board.m_containers[7]->Letters()[0];
    EXPECT_FLOAT_EQ(revealed.m_letter->color.a, 1.0f);
    const auto veilOf = [](const WABoardLetter& letter) {
        return letter.Owner().Find("pop/veil")->GetComponent<Image>()->color.a;
    };
    EXPECT_FLOAT_EQ(veilOf(revealed), 0.0f) << "a revealed box is clear";
    EXPECT_GT(veilOf(*board.m_containers[0]->Letters()[0]), 0.0f) << "a hidden one is veiled";
    EXPECT_TRUE(Errors().empty());
}

// The first list holds what lies above the board, the second what lies below it. The lowest edge
// of the first and the highest edge of the second bound the band, each moved inwards by the
// clearance.
TEST_F(GameBoardTest, TheFreeBandLiesBetweenWhatIsDrawnAroundIt) {
    LoadScene();
    // A title with its shadow a little below it, and a wheel drawn at 1.25 times its size.
    SceneObject& title = Kestrum::UI::Child(*canvas, "Title", {0.0f, 700.0f}, {900.0f, 90.0f});
    Kestrum::UI::Child(title, "Shadow", {3.0f, -4.0f}, {900.0f, 90.0f});
    SceneObject& wheel = Kestrum::UI::Child(*canvas, "Wheel", {0.0f, -500.0f}, {440.0f, 440.0f});
    wheel.Rect().localScale = {1.25f, 1.25f, 1.0f};
    SceneObject& button = Kestrum::UI::Child(*canvas, "Button", {420.0f, -400.0f}, {150.0f, 150.0f});

    using Glimora::Word::FreeBandBetween;
    const float clearance = Glimora::Word::kBoardClearance;
    // The title's own lower edge is 700 - 45 = 655, but its shadow reaches 700 - 4 - 45 = 651. The
    // wheel's upper edge is -500 + 1.25 * 220 = -225, above the button's -400 + 75 = -325, so the
    // wheel decides. The null entry is passed over.
    const Glimora::Word::BoardBand band = FreeBandBetween({&title}, {&wheel, nullptr, &button});
    EXPECT_FLOAT_EQ(band.top, 651.0f - clearance) << "under the shadow";
    EXPECT_FLOAT_EQ(band.bottom, -225.0f + clearance) << "over the scaled wheel";

    // With the lists swapped the upper limit would lie far below the lower one; the height is then
    // zero and not negative.
    const Glimora::Word::BoardBand none = FreeBandBetween({&wheel}, {&title});
    EXPECT_EQ(none.Height(), 0.0f) << "no room when the parts overlap";
    EXPECT_EQ(FreeBandBetween({nullptr}, {&wheel}).Height(), 0.0f) << "nothing over the board to measure";
}

TEST_F(GameBoardTest, ALongWordOnFewRowsFollowsTheScreensWidth) {
    AddTestSprites();
    LoadScene();
    WAWordBoard& board = Glimora::Word::BuildBoard(*canvas, sprites, 8);
    Glimora::Word::PlaceBoard(board, {-100.0f, 650.0f});
    Start(board, {Word("art"), Word("rat"), Word("star"), Word("tears"), Word("treason")});
    const WABoardContainer& longest = *board.m_containers[4];
    // The row's span in canvas units, from its outer boxes' centres and sizes.
    const auto span = [&] {
        const float unit = canvas->Rect().WorldScale().x;
        const Platform::ElementRect& first = longest.Letters().front()->Owner().Rect();
        const Platform::ElementRect& last = longest.Letters()[6]->Owner().Rect();
        // The distance between the centres of the outer boxes leaves out half a box at each end,
        // so one box width is added.
        return (last.WorldPosition().x - first.WorldPosition().x) / unit + first.Size().x * first.WorldScale().x / unit;
    };
    EXPECT_NEAR(span(), 1080.0f - 2 * Glimora::Word::kBoardSideMargin, 0.5f) << "the word spans the board";

    // A taller phone shows less of the canvas's width; a wide window more, but the band's
    // height then holds the boxes.
    world->SetScreenSize({1080.0f, 2400.0f});
    UpdateBoard(board, 2);
    const float visible = canvas->Rect().Size().x;
    // Makes sure that the visible width really shrank; otherwise the next check would not show
    // that the rows were laid out anew.
    ASSERT_LT(visible, 1000.0f);
    EXPECT_NEAR(span(), visible - 2 * Glimora::Word::kBoardSideMargin, 0.5f) << "the rows are laid out again";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameBoardTest, DrawsAPuzzleWithFoundAndHintedWordsOffscreen) {
    if (!LoadArt()) GTEST_SKIP() << "no built art under " << BuiltAssets();
    Platform::RendererOptions options;  // 540 x 960: half a pixel per canvas unit
    auto renderer = Platform::SdlRenderer::Create(options, sprites, log);
    ASSERT_NE(renderer, nullptr);
    // With the screen as large as the output, a box's world position is also its pixel position in
    // the screenshot, which the pixel count below depends on.
    world->SetScreenSize(renderer->OutputSize());
    LoadScene();
    // Created before the board so that it is drawn behind it.
    Image& background = canvas->CreateChild("background").AddComponent<Image>();
    background.sprite = sprites.Find("bg", "florida");
    background.Owner().Rect().sizeDelta = {1080, 1920};
    WAWordBoard& board = Glimora::Word::BuildBoard(*canvas, sprites, 8);
    Glimora::Word::PlaceBoard(board, {80.0f, 700.0f});

    theme = BoardPinsData({"sand", "font3"}, {"pin_orange", "font1"});
    Start(board, {Word("her", {0, 1, 2}), Word("the"), Word("hero", {0, 1, 2, 3}), Word("other", {0})});
    // Forty frames are about 0.67 s, time enough for the boxes to finish popping before the
    // picture is taken.
    UpdateBoard(board, 40);
    renderer->DrawFrame(*world);

    const std::filesystem::path shot = dataDir.path / "board.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot));
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    // The temporary directory goes with the test; this copy stays for people to look at, and a
    // rerun replaces it.
    std::filesystem::copy_file(shot, artifacts / "board.png", std::filesystem::copy_options::overwrite_existing);

    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the index arithmetic
    // below can count on four bytes per pixel.
    unsigned char* data = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    const std::vector<std::uint8_t> rgba(data, data + width * height * 4);
    stbi_image_free(data);
    // Dark glyph pixels inside a box: many on a revealed box, none on a hidden one.
    const auto darkPixelsIn = [&](const WABoardLetter& letter) {
        const Platform::ElementRect& rect = letter.Owner().Rect();
        const Platform::Vector2 p = rect.WorldPosition();
        // Looks at the middle 60 percent of the box, 0.3 of its width to each side, so that its
        // border does not count.
        const float half = rect.Size().x * rect.WorldScale().x * 0.3f;
        int dark = 0;
        for (int y = static_cast<int>(p.y - half); y < static_cast<int>(p.y + half); ++y)
            for (int x = static_cast<int>(p.x - half); x < static_cast<int>(p.x + half); ++x) {
                // World y grows upwards while the picture's first row is its top one: at a height
                // of 960, y = 0 is row 959.
                const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
                // The three colour channels must add up to less than 300, that is, average below
                // 100 of 255.
                dark += rgba[i] + rgba[i + 1] + rgba[i + 2] < 300 ? 1 : 0;
            }
        return dark;
    };
    EXPECT_GT(darkPixelsIn(*board.m_containers[0]->Letters()[1]), 20) << "the E of a found word";
    EXPECT_GT(darkPixelsIn(*board.m_containers[3]->Letters()[0]), 20) << "the hinted O";
    EXPECT_EQ(darkPixelsIn(*board.m_containers[3]->Letters()[1]), 0) << "the hidden T of other";
    EXPECT_EQ(darkPixelsIn(*board.m_containers[1]->Letters()[0]), 0) << "a word not found";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
