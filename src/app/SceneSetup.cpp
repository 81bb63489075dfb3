#include "app/SceneSetup.h"

#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/setup/GameSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "platform/resources/TextResources.h"
#include "platform/serialization/JsonRecord.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/extensions/PointerEventExt.h"
#include "kestrum/tween/core/Tweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
std::vector<Platform::ObjectTemplate> SystemTemplates(const Platform::Settings& settings, const Platform::SpriteStore& sprites) {
    auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
    persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& progress = persisters->CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
    progress.m_legacyDataDirectories = settings.GetStringList("persistence.legacy_data_directories");
    return {persisters, Kestrum::Audio::BuildAudioSystem(AudioSetup()), Glimora::Word::BuildSpriteManager(sprites),
            Kestrum::Monetization::BuildAdSystem({})};
}

// Every scene holds an engine object, so the game can start from any of them; only the first one
// to wake lives on.
void AddEngineObject(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems) {
    world.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
}

void AddSceneStarter(Platform::World& world, std::vector<Platform::SceneObject*> controllerObjects) {
    world.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs =
        std::move(controllerObjects);
}

// The title answers a tap with a little pulse.
class TitlePulse : public Platform::ComponentOf<TitlePulse> {
public:
    TitlePulse() = default;
    TitlePulse(const TitlePulse& other) : ComponentOf(other) {}

    // Set up on waking, so the first tap of a run already counts.
    void Awake() override {
        m_pulse = std::make_unique<Kestrum::Tween::Tweener>(Kestrum::Tween::Tweener::Pulse(Owner(), 1.08f, 0.12f));
        auto& hooks = Owner().AddComponent<Platform::PointerEventHooks>();
        Kestrum::PointerEventExt::AddPointerEventListener(hooks, Platform::PointerEventType::Click,
                                                          [this](const Platform::PointerEventData&) { m_pulse->Play({}); });
    }
    void Update(float dt) override {
        if (m_pulse) m_pulse->Update(dt);
    }

private:
    std::unique_ptr<Kestrum::Tween::Tweener> m_pulse;
};

// A title screen until the menus take its place: the first stage's picture and the game's name.
void AddTitleCanvas(Platform::World& world, const Platform::SpriteStore& sprites) {
    Platform::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    Platform::SceneObject& background = canvas.CreateChild("Background");
    background.Rect().anchorMin = {0, 0};
    background.Rect().anchorMax = {1, 1};
    background.Rect().sizeDelta = {0, 0};
    auto& image = background.AddComponent<Platform::Image>();
    const auto stages = sprites.Group("bg");
    if (!stages.empty()) image.sprite = stages.front();
    else image.color = Platform::Color(0.16f, 0.28f, 0.52f, 1.0f);

    const auto addText = [&canvas](const char* name, const char* text, float y, int size, bool bold) -> Platform::SceneObject& {
        // A soft shadow under the words keeps them readable on a bright sky.
        Platform::SceneObject& shadow = canvas.CreateChild(std::string(name) + "Shadow");
        shadow.Rect().anchoredPosition = {5, y - 6};
        shadow.Rect().sizeDelta = {1000, static_cast<float>(size) * 1.6f};
        auto& s = shadow.AddComponent<Platform::Text>();
        s.text = text;
        s.fontSize = size;
        s.bold = bold;
        s.color = Platform::Color(0.08f, 0.14f, 0.32f, 0.55f);
        Platform::SceneObject& o = canvas.CreateChild(name);
        o.Rect().anchoredPosition = {0, y};
        o.Rect().sizeDelta = {1000, static_cast<float>(size) * 1.6f};
        auto& t = o.AddComponent<Platform::Text>();
        t.text = text;
        t.fontSize = size;
        t.bold = bold;
        t.color = Platform::Color::White();
        t.raycastTarget = true;
        return o;
    };
    addText("Title", "Glimora Word", 420, 130, true).AddComponent<TitlePulse>();
    addText("Subtitle", "Word puzzles across America", 280, 56, false);
}

Kestrum::Word::Assembling::WAPersister* Progress() {
    auto* engine = Kestrum::Core::KesEngine::Instance();
    auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
}

// Until the menus take over: the sound switches of the saved progress apply from the menu's first
// frame (music included, so a player who left it on hears it at once), and the play button starts
// the current puzzle, or the very first one on fresh progress.
class TitleMenu : public Platform::ComponentOf<TitleMenu> {
public:
    TitleMenu() = default;
    TitleMenu(const TitleMenu& other) : ComponentOf(other) {}

    void Start() override {
        auto* progress = Progress();
        auto* audio = Kestrum::Core::KesEngine::Instance()
                          ? Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>()
                          : nullptr;
        if (progress == nullptr || audio == nullptr) return;
        if (auto* sfx = audio->GetManager<Kestrum::Audio::SfxManager>()) sfx->SetVolume(progress->IsSfxOn() ? 1.0f : 0.0f);
        if (auto* bgm = audio->GetManager<Kestrum::Audio::BgmManager>()) bgm->SetVolume(progress->IsBgmOn() ? 1.0f : 0.0f);
    }

    static void PlayCurrentPuzzle() {
        auto* progress = Progress();
        if (progress == nullptr) return;
        if (progress->SubLevelIdx() < 0) {
            progress->SetStageIdx(0);
            progress->SetLevelIdx(0);
            progress->SetSubLevelIdx(0);
        }
        if (auto* audio = Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>())
            if (auto* sfx = audio->GetManager<Kestrum::Audio::SfxManager>())
                sfx->PlaySound(Kestrum::Word::Assembling::Constants::SfxButton, 1, 0.0f, false, nullptr);
        Kestrum::Core::KesEngine::Instance()->GetWorld()->LoadScene(Kestrum::Word::Assembling::Constants::SceneGameId);
    }
};

void AddPlayButton(Platform::World& world, const Platform::SpriteStore& sprites) {
    Platform::SceneObject& canvas = *world.Find("Canvas");
    Platform::SceneObject& button = canvas.CreateChild("PlayButton");
    button.Rect().anchoredPosition = {0, -420};
    auto& image = button.AddComponent<Platform::Image>();
    image.sprite = sprites.Find("none", "btn_play");
    image.SetNativeSize();
    button.Rect().localScale = {1.6f, 1.6f, 1.0f};
    button.AddComponent<Glimora::Word::GWTapAction>([] { TitleMenu::PlayCurrentPuzzle(); });
    canvas.AddComponent<TitleMenu>();
}

}  // namespace

void RegisterScenes(Platform::World& world, const Platform::Settings& settings, const Platform::SpriteStore& sprites,
                    Platform::InputSystem* input) {
    const std::vector<Platform::ObjectTemplate> systems = SystemTemplates(settings, sprites);
    // The progress store reports a missing or broken content itself; the game scene then only
    // lacks its stage backgrounds.
    auto content = std::make_shared<Kestrum::Word::Assembling::StagesData>();
    if (const auto text = world.Resources().LoadText("stagedata")) Platform::FromJson(*text, *content);
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneMenuId, [systems, &sprites](Platform::World& w) {
        AddEngineObject(w, systems);
        AddTitleCanvas(w, sprites);
        AddPlayButton(w, sprites);
        AddSceneStarter(w, {});
    });
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneGameId, [systems, content, &sprites, input](Platform::World& w) {
        Glimora::Word::BuildGameScene(w, systems, Glimora::Word::GameSceneAssets{sprites, *content, input});
    });
}

}  // namespace Glimora::App
