/*
 * Ties the switches and the reset dialog to the saved data. InitSubMenu looks up the persisters
 * and the sound managers, and the other methods work through those pointers, so it has to run
 * first. Toggle changes the record in memory, then the volume, the saved files and the pictures,
 * while ResetProgress leaves the file work to GWProgressReset and loads the menu scene again.
 * Whether a screen is open is not stored here: CloseTop, OnKey and UpdateSubMenu ask the screens
 * themselves.
 */
#include "glimora/word/core/settings/GWSettingsController.h"

#include "glimora/word/core/settings/GWProgressReset.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

using Kestrum::Word::Assembling::Constants;

void GWSettingsController::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_screens);
    map.Remap(m_screen);
    map.Remap(m_confirmScreen);
    // By reference, so that Remap changes the array's own pointer and not a copy.
    for (Platform::Image*& image : m_switches) map.Remap(image);
    for (Platform::Text*& line : m_confirmLines) map.Remap(line);
}

void GWSettingsController::InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) {
    if (Kestrum::Core::KesEngine* engine = sceneStarter.Engine()) {
        m_persisters = engine->GetSystem<Kestrum::Serialization::GamePersisters>();
        if (m_persisters) m_progress = m_persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>();
        m_settings = GWSettingsPersister::Of(engine);
        if (auto* audio = engine->GetSystem<Kestrum::Audio::AudioSystem>()) {
            m_bgm = audio->GetManager<Kestrum::Audio::BgmManager>();
            m_sfx = audio->GetManager<Kestrum::Audio::SfxManager>();
        }
    }
    // Either one missing disables all four switches, since Toggle asks for both; a missing sound
    // manager only leaves its volume unset.
    if (m_progress == nullptr || m_settings == nullptr)
        GetWorld()->GetLog().Error("the settings screen finds no saved settings; its switches do nothing");
    ShowSwitches();
}

void GWSettingsController::UpdateSubMenu(float /*dt*/) {
    // Listens only while the screen is open, so that it never stands between the keys and the menu.
    m_keys.Follow(*this, IsOpen());
}

// Answers from the saved records, not from the pictures or the volumes; a missing record reads as
// off.
bool GWSettingsController::IsOn(Switch which) const {
    switch (which) {
        case Switch::Music: return m_progress != nullptr && m_progress->IsBgmOn();
        case Switch::Sound: return m_progress != nullptr && m_progress->IsSfxOn();
        case Switch::ReducedMotion: return m_settings != nullptr && m_settings->ReducedMotion();
        case Switch::LargerText: return m_settings != nullptr && m_settings->LargerText();
    }
    return false;
}

void GWSettingsController::Toggle(Switch which) {
    if (m_progress == nullptr || m_settings == nullptr) return;
    const bool on = !IsOn(which);
    switch (which) {
        case Switch::Music:
            m_progress->SetIsBgmOn(on);
            if (m_bgm) m_bgm->SetVolume(on ? 1.0f : 0.0f);
            break;
        case Switch::Sound:
            m_progress->SetIsSfxOn(on);
            if (m_sfx) m_sfx->SetVolume(on ? 1.0f : 0.0f);
            break;
        case Switch::ReducedMotion: m_settings->SetReducedMotion(on); break;
        case Switch::LargerText: m_settings->SetLargerText(on); break;
    }
    // A phone may end the app at any moment: what the player just chose is kept now.
    if (m_persisters) m_persisters->SaveAll();
    ShowSwitches();
    // Comes after the new volume is set: the click that turns sound on plays at volume 1, the one
    // that turns it off at 0.
    PlayButtonSound();
}

void GWSettingsController::ShowSwitches() {
    // The index is the Switch value, 0 for Music up to 3 for LargerText, so the enum, kSwitches
    // and the scene's images must agree in order and count.
    for (std::size_t i = 0; i < kSwitches; ++i)
        if (Platform::Image* image = m_switches[i]) image->sprite = IsOn(static_cast<Switch>(i)) ? m_switchOn : m_switchOff;
}

void GWSettingsController::SayOnConfirmation(const std::string& first, const std::string& second) {
    if (m_confirmLines[0]) m_confirmLines[0]->text = first;
    if (m_confirmLines[1]) m_confirmLines[1]->text = second;
}

void GWSettingsController::OpenConfirmation() {
    // Written at each opening, because a failed reset leaves its reason in these same two lines.
    SayOnConfirmation(kConfirmQuestion, kConfirmDetail);
    m_resetError.clear();
    if (m_screens) m_screens->ShowScreen(kConfirmScreenId, true);
    PlayButtonSound();
}

void GWSettingsController::ResetProgress() {
    if (m_progress == nullptr || m_persisters == nullptr) return;
    PlayButtonSound();
    Platform::World& world = *GetWorld();
    const GWProgressReset::Result result =
        GWProgressReset::Run(*m_progress, m_persisters->Serializer(), world.GetStorage(), world.GetLog());
    // The confirmation stays open to show the reason, and the scene is not loaded again.
    if (!result.done) {
        m_resetError = result.error;
        SayOnConfirmation("Progress could not be reset:", result.error);
        return;
    }
    // The menu is built from the progress: built again, it shows the fresh one.
    world.LoadScene(Constants::SceneMenuId);
}

void GWSettingsController::CloseTop() {
    if (m_screens == nullptr) return;
    // One call closes one screen, so with both open it takes two.
    if (IsConfirmationOpen()) {
        m_screens->ShowScreen(kConfirmScreenId, false);
    } else if (IsOpen()) {
        m_screens->ShowScreen(kScreenId, false);
    } else {
        return;
    }
    PlayButtonSound();
}

bool GWSettingsController::OnKey(const Platform::KeyEvent& key) {
    if (!IsOpen()) return false;
    if (key.down && key.key == "escape") CloseTop();
    // Key releases and keys other than escape also count as handled while the screen is open.
    return true;
}

void GWSettingsController::PlayButtonSound() {
    if (m_sfx) m_sfx->PlaySound(Constants::SfxButton, 0, 0.0f, false, nullptr);
}

}  // namespace Glimora::Word
