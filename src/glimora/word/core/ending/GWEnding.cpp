/*
 * Runs the level-complete screen: it names the level, shows the ring of progress stars, pops the
 * banner, counts the coins and plays the fireworks. InitObject finds the engine's systems and
 * prepares the fireworks, OnStartGame decides what this puzzle shows and builds the ring, and the
 * ending message fills in the results and starts the tweens, so they must come in that order. The
 * tweens made for an ending live in m_endingTweens and are driven through m_tweenChain, while the
 * fireworks come from the scene; UpdateObject advances both.
 */
#include "glimora/word/core/ending/GWEnding.h"

#include <string>

#include "glimora/word/core/ending/GWEndingStar.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/tween/core/CTweenFade.h"
#include "kestrum/tween/core/CTweenNumber.h"
#include "kestrum/tween/core/CTweenRotation.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

namespace WA = Kestrum::Word::Assembling;
namespace TW = Kestrum::Tween;

void GWEnding::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_centerPivotStar);
    map.Remap(m_coinText);
    map.Remap(m_textStageName);
    map.Remap(m_textStageProgress);
    map.Remap(m_imageBanner);
    map.Remap(m_groupFireworks);
    map.Remap(m_ringBackdrop);
}

// A missing piece is only logged here. The methods that use it test the pointer again and skip
// that part, so the rest of the ending still runs.
void GWEnding::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    m_spriteManager = engine ? engine->GetSystem<GWSpriteManager>() : nullptr;
    m_settings = GWSettingsPersister::Of(engine);
    if (m_spriteManager == nullptr) ReportError("has no sprite registry");
    if (m_starTemplate == nullptr) ReportError("has no star template");
    if (m_centerPivotStar == nullptr) ReportError("has no centre for the ring of stars");
    if (m_coinText == nullptr || m_coinText->GetComponent<Platform::Text>() == nullptr) ReportError("has no coin text");
    if (m_textStageName == nullptr) ReportError("has no level name text");
    if (m_textStageProgress == nullptr) ReportError("has no progress text");
    if (m_imageBanner == nullptr) ReportError("has no banner image");

    m_tweenFireworks.clear();
    if (m_groupFireworks) m_tweenFireworks = m_groupFireworks->GetComponentsInChildren<TW::ITween>(true);
    for (TW::ITween* tween : m_tweenFireworks) tween->Setup();
}

void GWEnding::OnStartGame(const WA::InitGameData& gameData) {
    m_isLastStage = gameData.IsLastStage;
    m_isDaily = gameData.IsDaily;
    // A day's puzzle belongs to no level: no ring and no count of the level's puzzles.
    m_shouldShowStars = !gameData.IsLastStage && !gameData.StageData.IsMiniGame && !gameData.IsDaily;
    if (m_textStageName) m_textStageName->text = gameData.LevelData.Name;
    if (m_ringBackdrop) m_ringBackdrop->SetActive(m_shouldShowStars);
    // The scene is loaded afresh for every puzzle, so the ring is built once.
    if (m_shouldShowStars && m_starFill.empty()) BuildRing();
}

void GWEnding::BuildRing() {
    Platform::World* world = GetWorld();
    if (world == nullptr || m_starTemplate == nullptr || m_centerPivotStar == nullptr) return;
    if (m_starTemplate->GetComponent<GWEndingStar>() == nullptr) {
        ReportError("has a star template without a GWEndingStar");
        return;
    }
    // One slot for each star, so the index is the star's number; a copy without a fill leaves a
    // null that ReceiveMessage skips. After an early return above, the vector stays empty and no
    // star is touched.
    m_starFill.assign(kMaxStar, nullptr);
    for (int i = 0; i < kMaxStar; ++i) {
        Platform::SceneObject& copy = world->Instantiate(*m_starTemplate, m_centerPivotStar);
        const float angle = kRingStepDegrees * static_cast<float>(i);
        // The copy turns its star round the centre; the star turns back so that it stands upright.
        copy.Rect().SetWorldRotation(-angle);
        // Not tested for null, because the template was checked for this component before the
        // loop.
        const auto* star = copy.GetComponent<GWEndingStar>();
        if (star->m_starBlank) star->m_starBlank->Rect().localRotation = angle;
        if (star->m_starFill) star->m_starFill->Owner().Rect().localRotation = angle;
        m_starFill[static_cast<std::size_t>(i)] = star->m_starFill;
    }
}

// There is no chain until the first ending. It advances even with reduced motion, since it carries
// the banner, the new star and the coins to their final state; only the fireworks stand still.
void GWEnding::UpdateObject(float dt) {
    if (m_tweenChain) m_tweenChain->Update(dt);
    if (IsMotionReduced(m_settings)) return;
    for (TW::ITween* tween : m_tweenFireworks) tween->UpdateTween(dt);
}

// m_tweenChain must already exist. Each tween is held by pointer, so the address given to the
// chain stays valid while the vector grows.
template <class Tween, class... Args>
Tween& GWEnding::AddTween(Args&&... args) {
    auto tween = std::make_unique<Tween>(std::forward<Args>(args)...);
    Tween& ref = *tween;
    m_endingTweens.push_back(std::move(tween));
    m_tweenChain->Add(ref);
    return ref;
}

void GWEnding::ReceiveMessage(WA::EndingEv ev) {
    float delay = kFirstDelay;
    // A later ending replaces the earlier one; the group goes before the tweens it points at.
    m_tweenChain = std::make_unique<TW::CTweenChainer>(TW::TweenerType::Simultaneous);
    m_endingTweens.clear();

    if (m_imageBanner) {
        // A banner without a picture still pops: the image simply stays empty.
        m_imageBanner->sprite =
            m_spriteManager ? m_spriteManager->GetSpriteById(WA::Constants::BannerSpriteGroupId, ev.BannerId.Id) : nullptr;
        Platform::SceneObject& banner = m_imageBanner->Owner();
        banner.Rect().localScale = {kBannerStartScale, kBannerStartScale, banner.Rect().localScale.z};
        std::vector<TW::ScaleData> pops;
        for (const float scale : {1.2f, 0.8f, 1.1f, 1.0f})
            pops.emplace_back(Platform::Vector2{scale, scale}, kBannerStepSeconds, TW::Easing::OutQuad, 0.0f);
        AddTween<TW::CTweenScale>(kTweenPopBanner, TW::TargetType::ElementRect, banner, std::move(pops));
    }

    // Cur counts from zero: Cur = 2 with Max = 5 reads "3/5". A mini-game gets this text too,
    // unless it is the last stage or a daily puzzle, though it has no ring.
    if (m_textStageProgress)
        m_textStageProgress->text =
            m_isLastStage || m_isDaily ? std::string() : std::to_string(ev.Star.Cur + 1) + "/" + std::to_string(ev.Star.Max);

    if (m_shouldShowStars) {
        for (int i = 0; i < static_cast<int>(m_starFill.size()); ++i) {
            Platform::Image* fill = m_starFill[static_cast<std::size_t>(i)];
            if (fill == nullptr) continue;
            // With Cur = 2, stars 0 and 1 are full, star 2 is animated on a first completion or
            // simply full on a replay, and the later ones are transparent.
            const bool earnedBefore = i < ev.Star.Cur || (i == ev.Star.Cur && ev.Star.IsReplay);
            if (earnedBefore) {
                Platform::ElementRect& rect = fill->Owner().Rect();
                rect.localScale = {1.0f, 1.0f, rect.localScale.z};
                fill->color.a = 1.0f;
            } else if (i == ev.Star.Cur) {
                AnimateNewStar(*fill, delay);
                delay += kStarSeconds;
            } else {
                fill->color.a = 0.0f;
            }
        }
    }

    // The count waits kStarSeconds beyond the current delay: it starts at kFirstDelay +
    // kStarSeconds without a new star, and at kFirstDelay + 2 * kStarSeconds with one, since that
    // star moved the delay on by its own length.
    if (m_coinText && m_coinText->GetComponent<Platform::Text>()) {
        const TW::NumberData count(static_cast<float>(ev.Coins.From), static_cast<float>(ev.Coins.To), TW::Easing::OutQuad,
                                   Kestrum::TimeData(kCoinsSeconds, delay + kStarSeconds));
        AddTween<TW::CTweenNumber>(kTweenCoins, TW::TargetType::Text, *m_coinText, count);
    }

    m_tweenChain->PlayExistingAll();
    for (TW::ITween* tween : m_tweenFireworks) tween->Play();
}

// The three tweens share one delay and run together. The fade lasts zero seconds, so the star
// turns opaque at once when the delay ends, then grows and spins for kStarSeconds.
void GWEnding::AnimateNewStar(Platform::Image& fill, float delay) {
    Platform::SceneObject& star = fill.Owner();
    // It starts from the template's look: its scale, alpha and angle.
    AddTween<TW::CTweenFade>(star, 1.0f, 0.0f, delay, TW::Easing::OutQuad, TW::TargetType::Image);
    AddTween<TW::CTweenScale>(star, Platform::Vector2{1.0f, 1.0f}, kStarSeconds, delay, TW::Easing::Linear,
                              TW::TargetType::ElementRect);
    AddTween<TW::CTweenRotation>(TW::TargetType::ElementRect, star,
                                 TW::RotationData(-360.0f, kStarSeconds, TW::Easing::OutQuad, delay));
}

void GWEnding::SetNextLevel() {
    if (m_coreController) m_coreController->SetNextLevel();
}

void GWEnding::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld()) world->GetLog().Error("GWEnding on '" + Owner().Name() + "' " + problem);
}

}  // namespace Glimora::Word
