// The main menu's fireflies: the timing of a firefly's cycle with the default and an overridden
// drift, the particles made from the template with their sprites, sizes and colours, scene data
// that makes no particle, the end of a run without looping, and the shipped fireflies drawn
// offscreen over the first stage's background.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "glimora/word/core/menu/GWMenuParticleFireFlies.h"
#include "glimora/word/setup/ParticlesSetup.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/render/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;
using Platform::Color;
using Platform::Image;
using Platform::SceneObject;
using Platform::SpriteHandle;
using Platform::Vector2;

constexpr float kFrame = 1.0f / 60.0f;
// Differs in each colour channel from both kRed and white, so a particle that keeps the template's
// colour can be told from one that took its colour from the controller's list.
constexpr Color kTemplateColor{0.9f, 0.7f, 0.3f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The controller hands out its particles by their base class, while the target and the fade timers
// are read through the firefly class. The cast result is dereferenced at once, so the particle
// must be a GWMenuParticleFireFlies.
GWMenuParticleFireFlies& FireFly(GWMenuParticle* particle) {
    return *dynamic_cast<GWMenuParticleFireFlies*>(particle);
}

// A main menu of 1080 x 1920 units with a particle controller over the whole of it, made by hand
// with three stand-in dots of 10, 20 and 30 pixels.
class ParticlesTest : public TestSupport::WorldFixture {
protected:
    Platform::SpriteStore sprites;
    // Ordered by size: index 0 is 10 pixels wide, 1 is 20 and 2 is 30. The test of the copies
    // turns a particle's sprite back into its index here to know which colour to expect.
    std::vector<SpriteHandle> dots;
    SceneObject* menu = nullptr;

    void SetUp() override {
        for (const int size : {10, 20, 30}) {
            // Four bytes a pixel, each 255, so the dot of 10 pixels takes 10 * 10 * 4 = 400 bytes.
            // The picture is plain white, which leaves the tint as the only colour.
            const Platform::ImageData pixels{size, size, std::vector<std::uint8_t>(size * size * 4, 255)};
            dots.push_back(sprites.AddSprite("none", "dot" + std::to_string(size), sprites.AddImage(pixels)));
        }
        menu = &world->CreateObject("MainMenu");
        // The menu needs a size of its own because the controller's rectangle is stretched to it.
        // Positions in the area are measured from its centre and so stay within 540 units across
        // and 960 up or down.
        menu->Rect().sizeDelta = {1080.0f, 1920.0f};
    }

    // Builds the controller and its template dot but leaves InitParticles to the caller, so a test
    // can still change the fields first. Each call adds another child named Particles to the menu;
    // the tests that call it in a loop destroy that child before the next round.
    GWMenuParticleController& HandController(int total, bool loop) {
        SceneObject& object = menu->CreateChild("Particles");
        // Anchors at the parent's corners together with a zero sizeDelta make the rectangle
        // exactly as large as the menu.
        object.Rect().anchorMin = {0.0f, 0.0f};
        object.Rect().anchorMax = {1.0f, 1.0f};
        object.Rect().sizeDelta = {0.0f, 0.0f};
        auto& controller = object.AddComponent<GWMenuParticleController>();
        SceneObject& dot = object.CreateChild("dot");
        dot.AddComponent<Image>().color = kTemplateColor;
        controller.m_template = &dot;
        controller.m_sprites = {dots[0]};
        controller.m_total = total;
        controller.m_isLoop = loop;
        return controller;
    }

    // Steps the controller and the world together, as the main menu does every frame.
    void Run(GWMenuParticleController& controller, float seconds, float dt,
             const std::function<void(float)>& afterFrame = nullptr) {
        // Rounded rather than cut off, since a float quotient can land just below the whole
        // number. 14 s in steps of 1/60 s must give 840 frames, not 839.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            // The controller steps before the world, and the callback sees the state after both.
            // The time it gets is the end of the frame, so with dt = 0.01 the first call reports
            // 0.01 and no recorded moment is 0.
            controller.UpdateParticles(dt);
            Frames(1, dt);
            if (afterFrame) afterFrame(static_cast<float>(i + 1) * dt);
        }
    }

    // Counts the lines that are exactly this text, over everything in the sink since it was last
    // cleared. The result is a running total, not the number of new lines.
    std::size_t DoneLines() const {
        const auto lines = sink.Lines(Platform::LogLevel::Info);
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "PARTICLE DONE"));
    }
};

// What one firefly did in its first cycle, in seconds from the start.
struct Cycle {
    // A negative time means that the moment has not been seen yet. Real times start at one step,
    // so testing for a value below zero records each moment once, and later cycles of a looping
    // firefly cannot overwrite the first.
    float shown = -1.0f;         // became visible and started to play
    float fadedIn = -1.0f;       // its fade-in reached full alpha
    float fadeOutBegan = -1.0f;  // its fade-out timer ran out
    float hidden = -1.0f;        // the fade-out ended and hiding began
    float waitingAgain = -1.0f;  // back to waiting for its next show
    Vector2 start, target, atFadeOut;
    Vector2 waiting;  // where it stands while it waits
    float alphaWhenWaitingAgain = -1.0f;

    // The drift's length, from how far it got along its way by the time the fade-out began; the
    // drift's first frame only ends its (zero) delay.
    float DriftSeconds() const {
        // Scales the visible time up to the whole way, which holds for a drift at constant speed.
        // If 500 of 1000 units are covered in 8 s, the drift takes 8 * 1000 / 500 = 16 s. The
        // distance travelled must not be zero, and on a short way small errors weigh heavily, so
        // the test leaves out ways under 200 units.
        const float way = (target - start).Length();
        const float travelled = (atFadeOut - start).Length();
        return (fadeOutBegan - shown) * way / travelled;
    }
};

// Steps a crowd of fireflies and notes for each one the first frame in which a state is seen. The
// lengths are checked after the run as differences of those times. A moment is noticed at the end
// of its frame, so the tolerances are given in steps of dt.
TEST_F(ParticlesTest, AFireflyShowsWithinItsDelayFadesInDriftsFadesOutAndWaitsAgain) {
    constexpr float dt = 0.01f;
    constexpr int kParticles = 60;
    struct Case {
        const char* name;
        ParticleRangeCustomization speedX;
        // A hundredth of the range's bounds: 1000 to 1200 stands for a drift of 10 to 12 s. Less
        // the 8 s, the fade-out is due 2 to 4 s after the show in that case, and 8 to 12 s after
        // it with the default range.
        float driftMin, driftMax;  // the drift's length; the fade-out begins 8 s before its end
    } cases[] = {
        {"(0, 0) keeps the fireflies' own 1600 to 2000", {0, 0}, 16.0f, 20.0f},
        {"(1000, 1200) of the controller", {1000, 1200}, 10.0f, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GWMenuParticleController& controller = HandController(kParticles, true);
        // Has to be set before InitParticles, which makes the particles whose range is compared
        // below.
        controller.m_speedXRange = c.speedX;
        controller.InitParticles();
        const auto& particles = controller.GetParticles();
        ASSERT_EQ(particles.size(), static_cast<std::size_t>(kParticles));
        for (GWMenuParticle* p : particles) {
            EXPECT_EQ(p->ShowDelay(), GWMenuParticleFireFlies::kDefaultShowDelay);
            // A range of (0, 0) counts as unset, and the firefly's own default must then stay in
            // place instead of being overwritten with zeros.
            EXPECT_EQ(p->SpeedXRange(), c.speedX.IsUnset() ? GWMenuParticleFireFlies::kDefaultSpeedX : c.speedX);
            EXPECT_FALSE(p->IsPlaying()) << "all wait for their show at first";
            EXPECT_TRUE(p->StateTimer().has_value());
        }

        std::vector<Cycle> cycles(kParticles);
        // Read before the first step, because a firefly with a delay close to zero can already
        // play in the first frame. The waiting branch in the callback would then never run for it,
        // and its start would be missing.
        for (int i = 0; i < kParticles; ++i) cycles[i].waiting = particles[i]->Owner().Rect().anchoredPosition;
        // Long enough for the slowest firefly: up to 5 s of delay, driftMax - 8 s until the
        // fade-out, and 1 s for the fade-out and some slack. That is 18 s for the default range
        // and 10 s for the second case.
        Run(controller, c.driftMax - 8.0f + 5.0f + 1.0f, dt, [&](float t) {
            for (int i = 0; i < kParticles; ++i) {
                const GWMenuParticleFireFlies& fly = FireFly(particles[i]);
                Cycle& cycle = cycles[i];
                const Vector2 position = fly.Owner().Rect().anchoredPosition;
                if (cycle.shown < 0.0f) {
                    if (!fly.IsPlaying()) {
                        cycle.waiting = position;
                        continue;
                    }
                    cycle.shown = t;
                    // Takes the place noted while it still waited, not the one of this frame, so a
                    // move made in the frame in which it is first seen playing cannot shorten the
                    // measured way.
                    cycle.start = cycle.waiting;
                    cycle.target = fly.Target();
                    EXPECT_TRUE(fly.Owner().ActiveSelf());
                }
                if (cycle.fadedIn < 0.0f && !fly.IsShowing()) cycle.fadedIn = t;
                // An empty timer means that it has run out. The test is reached only once the
                // firefly has been seen playing, since the waiting branch above skips the rest of
                // the loop.
                if (cycle.fadeOutBegan < 0.0f && !fly.FadeHideTimer()) {
                    cycle.fadeOutBegan = t;
                    cycle.atFadeOut = position;
                }
                if (cycle.hidden < 0.0f && fly.IsHiding()) cycle.hidden = t;
                // Asks for the end of the fade-out first, so that the return to waiting is timed
                // from there.
                if (cycle.hidden >= 0.0f && cycle.waitingAgain < 0.0f && !fly.IsPlaying()) {
                    cycle.waitingAgain = t;
                    cycle.alphaWhenWaitingAgain = fly.Alpha();
                    EXPECT_TRUE(fly.StateTimer().has_value()) << "looping: it waits for its next show";
                }
            }
        });

        // The minima start far above and the maxima below any time of the run, so the first
        // firefly replaces them.
        float firstShow = 1e9f, lastShow = 0.0f, shortestDrift = 1e9f, longestDrift = 0.0f;
        for (const Cycle& cycle : cycles) {
            ASSERT_GE(cycle.waitingAgain, 0.0f) << "every firefly went round once";
            EXPECT_GT(cycle.shown, 0.0f);
            // The longest delay is 4.99 s and may be noticed up to one step late, hence dt. The
            // extra 0.001 absorbs the rounding of the float time.
            EXPECT_LE(cycle.shown, 4.99f + dt + 1e-3f) << "shows 0 to 4.99 s after the start";
            EXPECT_NEAR(cycle.fadedIn - cycle.shown, 1.0f, 2 * dt) << "fades in over 1 s";
            const float visible = cycle.fadeOutBegan - cycle.shown;
            EXPECT_GE(visible, c.driftMin - 8.0f - dt - 1e-3f);
            EXPECT_LT(visible, c.driftMax - 8.0f + 1e-3f);
            // Half a second plus one step, 0.51 s in all, with two steps of tolerance because both
            // ends are only known to the frame.
            EXPECT_NEAR(cycle.hidden - cycle.fadeOutBegan, 0.5f + dt, 2 * dt) << "fades out over 0.5 s";
            EXPECT_NEAR(cycle.waitingAgain - cycle.hidden, dt, dt / 2) << "hiding ends at once, the alpha being 0";
            EXPECT_EQ(cycle.alphaWhenWaitingAgain, 0.0f);
            firstShow = std::min(firstShow, cycle.shown);
            lastShow = std::max(lastShow, cycle.shown);
            if ((cycle.target - cycle.start).Length() < 200.0f) continue;  // too short a way to measure
            const float drift = cycle.DriftSeconds();
            EXPECT_GE(drift, c.driftMin - 0.02f);
            EXPECT_LT(drift, c.driftMax + 0.02f);
            EXPECT_NEAR(drift - 8.0f, visible, dt + 0.02f) << "the fade-out begins 8 s before the drift would end";
            shortestDrift = std::min(shortestDrift, drift);
            longestDrift = std::max(longestDrift, drift);
        }
        // Spread over the whole ranges, not bunched at one end.
        EXPECT_LT(firstShow, 1.0f);
        EXPECT_GT(lastShow, 4.0f);
        // A quarter of the width at either end. With the default range the shortest drift must be
        // under 17 s and the longest over 19 s; in the second case the limits are 10.5 and 11.5 s.
        // With this many fireflies an even spread hardly ever misses a quarter.
        const float width = c.driftMax - c.driftMin;
        EXPECT_LT(shortestDrift, c.driftMin + width / 4);
        EXPECT_GT(longestDrift, c.driftMax - width / 4);
        EXPECT_TRUE(Errors().empty());
        // Removes this case's fireflies before the next case builds its own controller under the
        // same menu.
        world->Destroy(controller.Owner());
        Frames(1);
    }
}

// Each particle's sprite tells its index, and from that index the test derives the size and colour
// the particle must have. The random values, such as places, scale and rotation, can only be
// checked against their ranges.
TEST_F(ParticlesTest, ParticlesAreTheTemplateAndItsCopiesWithTheSpriteSizeAndColourOfTheirIndex) {
    // Three sprites and two colours, the second white: sprites 1 and 2 keep the template's colour.
    // Several menus, so that some first particle takes the red and its copies could inherit it.
    constexpr int kMenus = 12;
    constexpr int kParticles = 12;
    // Counts the uses of each sprite over all menus. Twelve menus of twelve particles make 144
    // draws, so a count of zero at the end points to an index that cannot be drawn rather than to
    // chance.
    std::vector<int> drawn(dots.size(), 0);
    for (int m = 0; m < kMenus; ++m) {
        GWMenuParticleController& controller = HandController(kParticles, true);
        SceneObject* const dot = controller.m_template;
        controller.m_sprites = dots;
        controller.m_colors = {kRed, Color::White()};
        controller.m_nativeSizeRatio = 1.5f;
        controller.InitParticles();

        const auto& particles = controller.GetParticles();
        ASSERT_EQ(particles.size(), static_cast<std::size_t>(kParticles));
        EXPECT_EQ(&particles[0]->Owner(), dot) << "the template is the first particle";
        // The template is counted too: twelve particles are the renamed dot and eleven copies of
        // it.
        EXPECT_EQ(controller.Owner().ChildCount(), static_cast<std::size_t>(kParticles));
        for (int i = 0; i < kParticles; ++i) {
            SCOPED_TRACE("particle " + std::to_string(i));
            const SceneObject& object = particles[i]->Owner();
            EXPECT_EQ(object.Name(), "particle" + std::to_string(i));
            EXPECT_EQ(object.Parent(), &controller.Owner());
            EXPECT_FALSE(object.ActiveSelf()) << "hidden until its show";
            const Image& image = *object.GetComponent<Image>();
            EXPECT_FALSE(image.raycastTarget) << "touches pass through to the menu";
            // A sprite that is none of the dots gives index 3, one past the end. The assertion
            // below stops there before the index is used on the counters.
            const auto index = std::find(dots.begin(), dots.end(), image.sprite) - dots.begin();
            ASSERT_LT(index, static_cast<std::ptrdiff_t>(dots.size()));
            ++drawn[static_cast<std::size_t>(index)];
            // The ratio of 1.5 turns the sprites of 10, 20 and 30 pixels into squares of 15, 30
            // and 45 units.
            const float side = 1.5f * static_cast<float>(image.sprite->width);
            EXPECT_EQ(object.Rect().sizeDelta, Vector2(side, side)) << "native size times the ratio";
            // Only index 0 has a tint that changes anything. If the first particle turned red
            // before it was copied and the copies kept that, a particle of index 1 or 2 would show
            // red here.
            const Color expected = index == 0 ? kRed : kTemplateColor;
            // Compared without the alpha, which does not come from the tint: it is 0 until the
            // particle's show and is checked on its own below.
            EXPECT_EQ(Color(image.color.r, image.color.g, image.color.b), Color(expected.r, expected.g, expected.b));
            EXPECT_EQ(image.color.a, 0.0f);

            // Placed within the area, centred on the controller, in whole units.
            const Vector2 start = object.Rect().anchoredPosition;
            const Vector2 target = FireFly(particles[i]).Target();
            for (const float x : {start.x, target.x}) {
                EXPECT_LT(std::abs(x), 540.0f);
                EXPECT_EQ(x, std::round(x));
            }
            for (const float y : {start.y, target.y}) {
                EXPECT_LT(std::abs(y), 960.0f);
                EXPECT_EQ(y, std::round(y));
            }
            const float scale = object.Rect().localScale.x;
            EXPECT_EQ(object.Rect().localScale.y, scale);
            EXPECT_GE(scale, 0.2f);
            EXPECT_LE(scale, 0.99f);
            EXPECT_GE(object.Rect().localRotation, 0.0f);
            EXPECT_LE(object.Rect().localRotation, 359.0f);
            EXPECT_EQ(particles[i]->AlphaInc(), 1.0f);
        }
        world->Destroy(controller.Owner());
        Frames(1);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_GT(drawn[i], 0) << "sprite " << i << " is drawn";
    EXPECT_TRUE(Errors().empty());
}

// Each case spoils one thing in an otherwise complete controller. A count of zero or less is
// accepted silently, while missing scene data is reported with one error. In either case the menu
// must look as before and updates must do nothing.
TEST_F(ParticlesTest, SceneDataThatMakesNoParticleLeavesTheMenuAsItIs) {
    struct Case {
        const char* name;
        std::function<void(GWMenuParticleController&)> change;
        std::vector<std::string> errors;
    } cases[] = {
        {"no particles", [](GWMenuParticleController& c) { c.m_total = 0; }, {}},
        {"a negative count", [](GWMenuParticleController& c) { c.m_total = -3; }, {}},
        {"no template",
         [](GWMenuParticleController& c) { c.m_template = nullptr; },
         {"menu particles on 'Particles' have no template; no particle is made"}},
        {"a template without an image",
         [](GWMenuParticleController& c) { c.m_template = &c.Owner().CreateChild("bare"); },
         {"menu particles on 'Particles' have a template without an image; no particle is made"}},
        {"no sprites",
         [](GWMenuParticleController& c) { c.m_sprites.clear(); },
         {"menu particles on 'Particles' have no sprites; no particle is made"}},
        {"a sprite the art does not have",
         [](GWMenuParticleController& c) { c.m_sprites.push_back(nullptr); },
         {"menu particles on 'Particles' miss a sprite; no particle is made"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink keeps lines across the cases, and both the expected errors and the count of
        // done lines are meant for this case alone.
        sink.Clear();
        GWMenuParticleController& controller = HandController(5, false);
        c.change(controller);
        // Counted after the change, because the case with the bare template adds a child of its
        // own.
        const std::size_t children = controller.Owner().ChildCount();
        controller.InitParticles();
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_TRUE(controller.GetParticles().empty());
        EXPECT_EQ(controller.Owner().ChildCount(), children);
        // Looked up by name, since one case clears m_template and another points it elsewhere.
        // Finding it also shows that it was not renamed to particle0, as happens when particles
        // are made.
        const SceneObject& dot = *controller.Owner().Find("dot");
        EXPECT_EQ(dot.GetComponent<GWMenuParticle>(), nullptr) << "the template stays as it was";
        EXPECT_TRUE(dot.ActiveSelf());
        EXPECT_TRUE(controller.Owner().ActiveSelf());

        // Outlasts a whole cycle with the default range, which takes at most 5 + 12 + 0.5 s, so a
        // run wrongly counted as finished would have logged its line by then.
        Run(controller, 20.0f, kFrame);
        EXPECT_EQ(DoneLines(), 0u) << "nothing to finish, even without looping";
        EXPECT_EQ(Errors(), c.errors) << "reported once";
        world->Destroy(controller.Owner());
        Frames(1);
    }
}

TEST_F(ParticlesTest, WithoutLoopingEveryParticleFinishesOnceAndTheLastOneEndsTheRun) {
    constexpr int kParticles = 6;
    GWMenuParticleController& controller = HandController(kParticles, false);
    controller.m_speedXRange = {1000, 1200};  // a cycle of at most 5 + 4 + 0.5 s
    controller.InitParticles();
    const auto& particles = controller.GetParticles();
    std::vector<bool> finished(kParticles, false);
    // A particle that is not playing may still be waiting for its first show or may be done.
    // Having been seen playing tells the two apart.
    std::vector<bool> shown(kParticles, false);
    Run(controller, 14.0f, kFrame, [&](float) {
        for (int i = 0; i < kParticles; ++i) {
            const GWMenuParticle& p = *particles[i];
            if (p.IsPlaying()) {
                EXPECT_FALSE(finished[i]) << "particle " << i << " plays again after it has finished";
                shown[i] = true;
            } else if (shown[i]) {
                finished[i] = true;
                EXPECT_FALSE(p.Owner().ActiveSelf());
                EXPECT_FALSE(p.StateTimer().has_value()) << "it waits for nothing";
            }
        }
        // Compared in every frame, so the log line, the stop and the hiding have to come in the
        // same frame as the last particle's end, neither earlier nor later.
        const bool allFinished = std::all_of(finished.begin(), finished.end(), [](bool f) { return f; });
        EXPECT_EQ(DoneLines(), allFinished ? 1u : 0u);
        EXPECT_EQ(controller.IsAnimated(), !allFinished);
        EXPECT_EQ(controller.Owner().ActiveSelf(), !allFinished);
        // Rises with each finished particle and falls back to 0 when the run ends: with five of
        // six done it is 5, and with the sixth it is 0 again.
        EXPECT_EQ(controller.TotalDone(), allFinished ? 0 : static_cast<int>(std::count(finished.begin(), finished.end(), true)));
    });
    EXPECT_TRUE(std::all_of(finished.begin(), finished.end(), [](bool f) { return f; }));
    Run(controller, 5.0f, kFrame);
    EXPECT_EQ(DoneLines(), 1u) << "the main menu keeps calling, nothing more happens";
    EXPECT_TRUE(Errors().empty());
}

// ---- the shipped fireflies ----

std::filesystem::path BuiltAssets() {
    // A directory set in the environment takes precedence over the one compiled in.
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

TEST_F(ParticlesTest, TheMainMenusFirefliesAreWarmSoftDotsThatCycleForEver) {
    // Has to be in the store before BuildFireflies, whose three sprite entries are compared with
    // this one below.
    sprites.AddSprite("none", "line_dot", sprites.AddImage({32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)}));
    SceneObject& view = menu->CreateChild("MainMenuView");
    view.Rect().anchorMin = {0.0f, 0.0f};
    view.Rect().anchorMax = {1.0f, 1.0f};
    view.Rect().sizeDelta = {0.0f, 0.0f};
    GWMenuParticleController& fireflies = BuildFireflies(view, sprites);
    EXPECT_EQ(fireflies.Owner().Parent(), &view);
    EXPECT_EQ(fireflies.Owner().Rect().Size(), Vector2(1080.0f, 1920.0f)) << "lives in the whole view";
    ASSERT_NE(fireflies.m_template, nullptr);
    EXPECT_FALSE(fireflies.m_template->ActiveSelf()) << "the template never shows as it is";
    // One sprite listed three times against two colours: the index of the entry selects the tint,
    // so the third entry has none and keeps the template's colour.
    EXPECT_EQ(fireflies.m_sprites, std::vector<SpriteHandle>(3, sprites.Find("none", "line_dot")));
    EXPECT_EQ(fireflies.m_colors.size(), 2u);
    EXPECT_TRUE(fireflies.m_isLoop);
    EXPECT_EQ(fireflies.m_total, kFireflyCount);

    fireflies.InitParticles();
    ASSERT_EQ(fireflies.GetParticles().size(), static_cast<std::size_t>(kFireflyCount));
    int mostVisible = 0;
    Run(fireflies, 60.0f, kFrame, [&](float) {
        int visible = 0;
        // The condition adds 0 or 1, which makes this the number of fireflies visible in one
        // frame. The highest number over the run must exceed half of them, which a menu showing
        // them one after another would not reach.
        for (const GWMenuParticle* p : fireflies.GetParticles()) visible += p->Owner().ActiveSelf() && p->Alpha() > 0.0f;
        mostVisible = std::max(mostVisible, visible);
    });
    EXPECT_TRUE(fireflies.IsAnimated());
    EXPECT_GT(mostVisible, kFireflyCount / 2);
    EXPECT_EQ(DoneLines(), 0u);
    EXPECT_TRUE(Errors().empty());
}

// Takes one picture with the fireflies and one without, and works out from the plain one which
// colour each measured firefly should give at its centre. The check therefore does not depend on
// what the background shows.
TEST_F(ParticlesTest, DrawsTheFirefliesOverTheFirstStagesBackgroundOffscreen) {
    Platform::SpriteStore art;
    const std::filesystem::path assets = BuiltAssets();
    if (!std::filesystem::exists(assets / "sprites/manifest.json") || art.LoadManifest(assets, log) == 0)
        GTEST_SKIP() << "no built art under " << assets;
    const auto backgrounds = art.Group("bg");
    ASSERT_FALSE(backgrounds.empty());
    Platform::RendererOptions options;  // 540 x 960: half a pixel per canvas unit
    auto renderer = Platform::SdlRenderer::Create(options, art, log);
    ASSERT_NE(renderer, nullptr);
    // With the world's screen as large as the picture, a world position is also a pixel position,
    // which the colour check relies on.
    world->SetScreenSize(renderer->OutputSize());

    SceneObject& canvas = world->CreateObject("MenuCanvas");
    canvas.AddComponent<Platform::Canvas>();
    const auto stretch = [](SceneObject& object) {
        object.Rect().anchorMin = {0.0f, 0.0f};
        object.Rect().anchorMax = {1.0f, 1.0f};
        object.Rect().sizeDelta = {0.0f, 0.0f};
    };
    // Created before the view, so that it lies under the fireflies.
    SceneObject& background = canvas.CreateChild("Background");
    stretch(background);
    background.AddComponent<Image>().sprite = backgrounds.front();
    SceneObject& view = canvas.CreateChild("MainMenu");
    stretch(view);
    GWMenuParticleController& fireflies = BuildFireflies(view, art);
    fireflies.InitParticles();
    // The fireflies whose colour the picture is checked against: clearly visible, large enough to
    // be opaque at their centre, on screen and away from any other.
    const Vector2 screen = renderer->OutputSize();
    // Works in pixels of the picture: 40 pixels between centres are 80 canvas units. The limits on
    // the centre keep the pixel index used later inside the picture.
    const auto measurable = [&] {
        std::vector<const GWMenuParticle*> shown, found;
        for (const GWMenuParticle* p : fireflies.GetParticles())
            if (p->Owner().ActiveSelf() && p->Alpha() > 0.0f) shown.push_back(p);
        for (const GWMenuParticle* p : shown) {
            const Vector2 centre = p->Owner().Rect().WorldPosition();
            const bool apart = std::none_of(shown.begin(), shown.end(), [&](const GWMenuParticle* other) {
                return other != p && (other->Owner().Rect().WorldPosition() - centre).Length() < 40.0f;
            });
            const bool onScreen = centre.x >= 0.0f && centre.y >= 1.0f && centre.x < screen.x && centre.y < screen.y;
            if (apart && onScreen && p->Alpha() >= 0.3f && p->Owner().Rect().localScale.x >= 0.4f) found.push_back(p);
        }
        return found;
    };
    // Mid-flight: past every first show delay, and none fades out before 8 s.
    Run(fireflies, 5.0f, kFrame);
    // Goes on frame by frame for up to 3 s until four fireflies can be measured. One is enough for
    // the test to continue.
    for (int frame = 0; frame < 3 * 60 && measurable().size() < 4; ++frame) Run(fireflies, kFrame, kFrame);
    // Collected after the last step and used for both pictures. Nothing is updated from here on,
    // so places and alphas stay as they are drawn.
    const std::vector<const GWMenuParticle*> measured = measurable();
    ASSERT_GE(measured.size(), 1u);

    const auto shoot = [&](const char* name) {
        renderer->DrawFrame(*world);
        const std::filesystem::path shot = dataDir.path / name;
        EXPECT_TRUE(renderer->SaveScreenshot(shot));
        int w = 0, h = 0, channels = 0;
        // Asks for four channels whatever the file holds, so that a pixel is always four bytes. If
        // loading fails, the pixels stay empty and the assertions after the second picture stop
        // the test.
        unsigned char* data = stbi_load(shot.c_str(), &w, &h, &channels, 4);
        EXPECT_NE(data, nullptr);
        std::vector<std::uint8_t> rgba;
        if (data) rgba.assign(data, data + w * h * 4);
        stbi_image_free(data);
        return std::make_pair(shot, rgba);
    };
    const auto [shot, withFireflies] = shoot("menu_fireflies.png");
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    std::filesystem::copy_file(shot, artifacts / "menu_fireflies.png", std::filesystem::copy_options::overwrite_existing);
    // Hides the whole group for the second picture. As no frame is stepped in between, the
    // fireflies are all that differs.
    fireflies.Owner().SetActive(false);
    const auto [plainShot, plain] = shoot("menu_plain.png");
    ASSERT_EQ(withFireflies.size(), plain.size());
    ASSERT_FALSE(plain.empty());

    // Each is drawn at its place in its own colour: at its centre, where the dot is opaque, the
    // picture is the background blended with the tint by the firefly's alpha.
    for (const GWMenuParticle* p : measured) {
        const Vector2 centre = p->Owner().Rect().WorldPosition();
        const auto x = static_cast<std::size_t>(centre.x);
        // World y runs upwards while the picture's rows start at the top: at a height of 960, y =
        // 100 lies in row 960 - 1 - 100 = 859.
        const auto y = static_cast<std::size_t>(screen.y) - 1 - static_cast<std::size_t>(centre.y);
        const std::size_t i = (y * static_cast<std::size_t>(screen.x) + x) * 4;
        const Color tint = p->Owner().GetComponent<Image>()->color;
        const float channels[] = {tint.r, tint.g, tint.b};
        for (std::size_t k = 0; k < 3; ++k) {
            // The usual blend by alpha. A background value of 100 under a tint channel of 1 at
            // alpha 0.5 gives 50 + 127.5 = 177.5. The tolerance is 10 of 255 steps.
            const float expected = plain[i + k] * (1.0f - tint.a) + 255.0f * channels[k] * tint.a;
            EXPECT_NEAR(withFireflies[i + k], expected, 10.0f) << "firefly at " << centre.x << ", " << centre.y;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
