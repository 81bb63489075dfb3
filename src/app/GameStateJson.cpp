/*
 * Gathers a snapshot of the running game into one JSON object and returns it as indented text.
 * GameStateJson looks up the engine, its persisters and its audio system, and passes what it finds
 * to helpers that each build one part. Open views and messages come from walks over the scene's
 * active objects, parents before children. A source that is not there costs only its own keys or
 * leaves defaults, so a snapshot can be taken before the engine exists. The ordered JSON type
 * keeps the keys in the order they are added, which keeps two snapshots easy to compare.
 */
#include "app/GameStateJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "corvanta/cross_promo/view/CVPopup.h"
#include "glimora/rategame/RateGameManager.h"
#include "glimora/word/core/game/GWNotice.h"
#include "glimora/word/core/settings/GWSettingsController.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/ads/VideoAdsView.h"
#include "platform/scene/World.h"

namespace Glimora::App {

namespace {

using Json = nlohmann::ordered_json;

// The three indices are written in any case; the rest follows only when they lead to a real
// sublevel. A reader can thus see a position outside the content instead of losing the snapshot to
// it.
Json Puzzle(Kestrum::Word::Assembling::WAPersister& progress) {
    Json puzzle = {{"stage", progress.StageIdx()}, {"level", progress.LevelIdx()}, {"subLevel", progress.SubLevelIdx()}};
    const auto& stages = progress.Stages();
    const int s = progress.StageIdx(), l = progress.LevelIdx(), k = progress.SubLevelIdx();
    // The order of the checks matters: each index is proved in range before the next check uses it
    // to reach a deeper list. With 2 stages, a stage index of 2 fails at once and stages[2] is
    // never touched. The sizes are cast to int so that a negative index is compared as negative.
    const bool valid = s >= 0 && s < static_cast<int>(stages.size()) && l >= 0 &&
                       l < static_cast<int>(stages[static_cast<std::size_t>(s)].Levels.size()) && k >= 0 &&
                       k < static_cast<int>(stages[static_cast<std::size_t>(s)].Levels[static_cast<std::size_t>(l)].SubLevels.size());
    if (!valid) return puzzle;
    const auto& subLevel = progress.SubLevel();
    puzzle["stageId"] = progress.Stage().StaticData.Identity.Id;
    puzzle["levelName"] = progress.Level().Identity.Name;
    puzzle["unlocked"] = subLevel.HasUnlocked;
    puzzle["complete"] = subLevel.HasComplete;
    Json words = Json::array();
    for (const auto& word : subLevel.Words) words.push_back({{"word", word.Word}, {"revealed", word.Revealed}});
    puzzle["words"] = words;
    puzzle["extraWords"] = subLevel.ExtraWords.Words;
    return puzzle;
}

// The day's puzzle: the day (the one in play, else today), its place in the pool, its words,
// whether it is done, the streak as it stands that day, and what its last completion paid.
Json Daily(const Kestrum::Word::Assembling::WADailyPersister& daily, const Platform::CalendarDate& today) {
    // Every key that depends on a day uses this one. If the puzzle in play is that of the 25th and
    // today is the 26th, the date, the words, the done mark and the streak all speak of the 25th.
    const Platform::CalendarDate day = daily.IsPlaying() ? daily.PlayingDay() : today;
    Json state = {{"date", day.ToIso()},          {"puzzle", daily.PuzzleIndexFor(day)},
                  {"playing", daily.IsPlaying()}, {"done", daily.IsDone(day)},
                  {"streak", daily.StreakOn(day)}, {"bestStreak", daily.Data().BestStreak}};
    if (const auto* puzzle = daily.PuzzleFor(day)) state["words"] = puzzle->Words;
    // LastResult is not asked for a day, so "paid" need not belong to the date shown above. The
    // key is missing while there is no result.
    if (const auto& result = daily.LastResult()) state["paid"] = result->Coins;
    return state;
}

// The scene's screens by their view ids, and the overlays that cover a scene while they show: the
// rate prompt ("rate"), the cross-promotion's popup ("crosspromo") and the ads ("house_ad",
// "video_ad").
void CollectViews(const Platform::SceneObject& object, Json& open) {
    // An inactive object ends the walk for its whole subtree, so a view that is active itself but
    // lies under a hidden parent is not listed.
    if (!object.ActiveSelf()) return;
    if (const auto* screen = object.GetComponent<Kestrum::UI::CScreen>()) open.push_back(screen->m_data.m_viewId);
    // The rate prompt's manager may sit on an active object while nothing shows, so it is asked.
    // The popup and the ad views below count as open by being present on an active object.
    if (const auto* rate = object.GetComponent<RateGameSystem::RateGameManager>(); rate && rate->IsShown())
        open.push_back("rate");
    if (object.GetComponent<Corvanta::CrossPromo::CVPopup>() != nullptr) open.push_back("crosspromo");
    if (object.GetComponent<Platform::MobileAdsHouseAdView>() != nullptr) open.push_back("house_ad");
    if (object.GetComponent<Platform::VideoAdsView>() != nullptr) open.push_back("video_ad");
    for (const auto& child : object.Children()) CollectViews(*child, open);
}

// The same walk as CollectViews, with the same rule for hidden subtrees, but it collects the shown
// text instead of an id. Two notices with equal text give two entries.
void CollectMessages(const Platform::SceneObject& object, Json& shown) {
    if (!object.ActiveSelf()) return;
    if (const auto* notice = object.GetComponent<Glimora::Word::GWNotice>())
        if (notice->IsShown()) shown.push_back(notice->ShownText());
    for (const auto& child : object.Children()) CollectMessages(*child, shown);
}

// Unlike the two walks above, this search goes through inactive objects too, so a controller under
// a hidden object is still found. Whether the screen is open is for the caller to ask. The first
// match in depth-first order wins.
const Glimora::Word::GWSettingsController* FindSettingsScreen(const Platform::SceneObject& object) {
    if (const auto* controller = object.GetComponent<Glimora::Word::GWSettingsController>()) return controller;
    for (const auto& child : object.Children())
        if (const auto* controller = FindSettingsScreen(*child)) return controller;
    return nullptr;
}

// The player's settings, wherever they are kept, and whether the settings screen and its reset
// confirmation are open (the menu's; closed in other scenes).
Json Settings(const Platform::World& world, const Kestrum::Word::Assembling::WAPersister* progress,
              const Glimora::Word::GWSettingsPersister* settings) {
    // Without a progress store the music and the sound read as on, and without a settings store
    // the other two read as off.
    Json state = {{"music", progress == nullptr || progress->IsBgmOn()},
                  {"sound", progress == nullptr || progress->IsSfxOn()},
                  {"reducedMotion", settings != nullptr && settings->ReducedMotion()},
                  {"largerText", settings != nullptr && settings->LargerText()}};
    const Glimora::Word::GWSettingsController* screen = nullptr;
    // The assignment inside the condition keeps the found screen for the lines below; after a
    // search without success it is null, and both open flags come out false.
    for (const auto& root : world.Roots())
        if ((screen = FindSettingsScreen(*root)) != nullptr) break;
    state["screenOpen"] = screen != nullptr && screen->IsOpen();
    state["confirmationOpen"] = screen != nullptr && screen->IsConfirmationOpen();
    if (screen != nullptr && !screen->ResetError().empty()) state["resetError"] = screen->ResetError();
    return state;
}

// Every sounding player, the music first: its clip and its volume as it is now, so that a track
// that plays on silence, or a fade on its way, shows.
Json PlayingSounds(const Kestrum::Audio::AudioSystem& audio) {
    Json sounds = Json::array();
    // Takes null and silent players alike and skips them, so the callers below can pass on every
    // pointer they hold.
    const auto add = [&sounds](const Kestrum::Audio::CSound* sound, const char* kind) {
        if (sound == nullptr || !sound->IsPlaying()) return;
        // Rounds to three decimals, because a float widened to double shows its error: 0.3f
        // becomes about 0.30000001, times 1000 rounds to 300, and 300 / 1000 is written as 0.3.
        const double volume = std::round(static_cast<double>(sound->Volume()) * 1000.0) / 1000.0;
        sounds.push_back({{"name", std::string(sound->GetAudioName())}, {"kind", kind}, {"volume", volume}});
    };
    if (const auto* bgm = audio.GetManager<Kestrum::Audio::BgmManager>()) add(bgm->m_sourceSound, "music");
    if (const auto* sfx = audio.GetManager<Kestrum::Audio::SfxManager>())
        for (const auto* sound : sfx->m_sources) add(sound, "effect");
    return sounds;
}

}  // namespace

std::string GameStateJson(const Platform::World& world) {
    Json state = {{"scene", world.ActiveScene().name}, {"frame", world.FrameCount()}};
    const auto* engine = Kestrum::Core::KesEngine::Instance();
    // Each lookup passes a null on to the next, so without an engine the coins, the puzzle, the
    // daily part and the playing sounds are left out while the scene, the views, the messages and
    // the settings are still written.
    auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    auto* progress = persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
    if (progress) {
        state["coins"] = progress->Coins();
        state["puzzle"] = Puzzle(*progress);
    }
    if (const auto* daily = persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WADailyPersister>() : nullptr)
        state["daily"] = Daily(*daily, world.Today());
    Json views = Json::array();
    for (const auto& root : world.Roots()) CollectViews(*root, views);
    state["openViews"] = views;
    // What the player is told goes beside the open views: the text of every shown message.
    Json messages = Json::array();
    for (const auto& root : world.Roots()) CollectMessages(*root, messages);
    state["messages"] = messages;
    const auto* card = world.FindComponent<Glimora::Word::GWMeaningCard>();
    // This key is always there: null stands for no card in the world as well as for a closed one.
    state["meaningCard"] = card != nullptr && card->IsOpen() ? Json{{"word", card->ShownWord()}, {"text", card->ShownText()}}
                                                             : Json(nullptr);
    if (const auto* audio = engine ? engine->GetSystem<Kestrum::Audio::AudioSystem>() : nullptr)
        state["playing"] = PlayingSounds(*audio);
    state["settings"] = Settings(world, progress, Glimora::Word::GWSettingsPersister::Of(engine));
    // Two spaces of indent per level. dump throws when a string is not valid UTF-8, so every text
    // put into the state has to be.
    return state.dump(2) + "\n";
}

}  // namespace Glimora::App
