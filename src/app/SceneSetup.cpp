/*
 * Prepares what the menu and the game scene are built from and registers a builder for each with
 * the world. RegisterScenes reads the stage content once, has SystemTemplates put together the
 * engine's systems, and stores both in the builders, which do their work when they are called with
 * a world. Both scenes get the same list of systems, so either can be the first one loaded. The
 * registration has to come before the first load of these scenes, and the sprites and the input
 * system have to outlive the builders, which hold them by reference and by pointer.
 */
#include "app/SceneSetup.h"

#include <filesystem>
#include <memory>

#include "corvanta/cross_promo/view/CrossPromoTemplate.h"
#include "glimora/rategame/RateGameTemplate.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "glimora/word/core/meaning/GWMeaningBook.h"
#include "glimora/word/core/shared/GWAudioSettings.h"
#include "glimora/word/core/shared/GWSystem.h"
#include "glimora/word/setup/GameSceneSetup.h"
#include "glimora/word/setup/MenuSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "kestrum/permission/AppPermissionTemplate.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/serialization/JsonRecord.h"

namespace Glimora::App {

namespace {

// The music and the effects: each scene's track loops, fading in after a short breath of silence.
Kestrum::Audio::AudioSystemSetup AudioSetup() {
    Kestrum::Audio::AudioSystemSetup setup;
    setup.m_musicPath = "audio/bgm";
    setup.m_effectsPath = "audio/sfx";
    setup.m_playlists = {
        Kestrum::Audio::BgmLevelsData{{{"bgm_menu", -1, true, 0.3f}}},  // "Menu"
        Kestrum::Audio::BgmLevelsData{{{"bgm_game", -1, true, 0.3f}}},  // "Game"
    };
    setup.m_effectPlayers = 8;
    return setup;
}

// The engine's systems, in creation order.
std::vector<Platform::ObjectTemplate> SystemTemplates(const Platform::Settings& settings, const Platform::SpriteStore& sprites,
                                                      Platform::IAddressOpener& opener,
                                                      const Kestrum::Word::Assembling::StagesData& content,
                                                      const std::filesystem::path& dataDirectory) {
    // The stores hang as children under the one object that carries GamePersisters. That is the
    // component other code, such as GameStateJson, asks for a store by its type, so a new store
    // belongs under this object too.
    auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
    persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& progress = persisters->CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
    // Set on the template's component, because the settings are at hand here and the scene
    // builders are not given them.
    progress.m_legacyDataDirectories = settings.GetStringList("persistence.legacy_data_directories");
    persisters->CreateChild("WADailyPersister").AddComponent<Kestrum::Word::Assembling::WADailyPersister>();
    RateGameSystem::AddRatePersister(*persisters);
    persisters->CreateChild("SettingsPersister").AddComponent<Glimora::Word::GWSettingsPersister>();
    auto audioSettings = std::make_shared<Platform::SceneObject>("AudioSettings");
    audioSettings->AddComponent<Glimora::Word::GWAudioSettings>();
    auto meanings = std::make_shared<Platform::SceneObject>("MeaningBook");
    meanings->AddComponent<Glimora::Word::GWMeaningBook>();
    // The position in this list is the creation order, so moving an entry changes what already
    // exists when a system starts. The stores come first, ahead of the systems that follow.
    return {persisters, Kestrum::Audio::BuildAudioSystem(AudioSetup()), audioSettings, meanings,
            Glimora::Word::BuildSpriteManager(sprites, content),
            // Before the rate prompt, so that a prompt shown on the same scene load lies over the popup.
            Corvanta::CrossPromo::BuildCrossPromoSystem(
                Corvanta::CrossPromo::CrossPromoSettings::FromSettings(settings, dataDirectory), opener, sprites),
            RateGameSystem::BuildRateGameSystem(settings, opener, sprites),
            Kestrum::Monetization::BuildAdSystem({Glimora::Word::GWSystem::AdmobTestConfigFrom(settings)}),
            // After the ad system it switches on, and before the permission requests, which ask only
            // while ads are shown.
            Glimora::Word::BuildGWSystem(settings, &sprites), Kestrum::AppPermission::BuildAppPermissionController(settings)};
}

}  // namespace

// Only registers; no scene is built during this call. The input pointer is passed on as it is to
// both scene builders.
void RegisterScenes(Platform::World& world, const Platform::Settings& settings, const Platform::SpriteStore& sprites,
                    Platform::IAddressOpener& opener, Platform::InputSystem* input) {
    // The progress store reports a missing or broken content itself; the scenes then only lack
    // the stage backgrounds and the level pictures.
    auto content = std::make_shared<Kestrum::Word::Assembling::StagesData>();
    // The content is read once and shared by the sprite manager and the game scene. When the text
    // cannot be loaded, it stays as constructed and the registration goes on.
    if (const auto text = world.Resources().LoadText("stagedata")) Platform::FromJson(*text, *content);
    // Made once for both scenes. Any setting read while the templates are built is fixed from here
    // on: changing the settings object later does not rebuild them.
    const std::vector<Platform::ObjectTemplate> systems = SystemTemplates(settings, sprites, opener, *content, world.GetStorage().DataDirectory());

    // The list is captured by value because the local one ends with this function, while the
    // builder is kept for later loads. The sprites are captured by reference, so the caller's
    // store must stay in place.
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneMenuId, [systems, &sprites, input](Platform::World& w) {
        Glimora::Word::BuildMenuScene(w, systems, sprites, input);
    });
    // Capturing the shared pointer keeps the content alive as long as this builder.
    // GameSceneAssets is handed the object itself and not the pointer, so without the capture
    // nothing here would hold on to it for a later load.
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneGameId, [systems, content, &sprites, input](Platform::World& w) {
        Glimora::Word::BuildGameScene(w, systems, Glimora::Word::GameSceneAssets{sprites, *content, input});
    });
}

}  // namespace Glimora::App
