// The running engine: the scene list, the objects of the loaded scene, the frame loop with its
// lifecycle calls, deferred destruction and scene loading at the end of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CalendarDate.h"
#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class TextResources;
class Storage;
class AudioDevice;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;

    SceneInfo() = default;
    SceneInfo(std::string name_, int buildIndex_) : name(std::move(name_)), buildIndex(buildIndex_) {}
};

// Loading a scene replaces the objects of the old one; persistent objects stay.
enum class LoadSceneMode { Single };

// Builds a scene's objects with their components and field values (the scene data).
using SceneBuilder = std::function<void(World&)>;
using SceneLoadedListener = std::function<void(const SceneInfo&, LoadSceneMode)>;
// An object template: a detached tree that Instantiate copies.
using ObjectTemplate = std::shared_ptr<const SceneObject>;

class World {
public:
    World(Log& log, TextResources& resources, Storage& storage);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& GetLog() const { return m_log; }
    TextResources& Resources() const { return m_resources; }
    Storage& GetStorage() const { return m_storage; }
    // Where sources play: a simulated device until the app hands over another one, which must
    // outlive the world. Frame time reaches the device at the start of every tick.
    AudioDevice& Audio() const { return *m_audio; }
    void SetAudioDevice(AudioDevice& device) { m_audio = &device; }

    // Scenes are numbered in registration order: that number is the build index.
    void RegisterScene(std::string name, SceneBuilder builder);
    std::optional<int> BuildIndexOf(std::string_view name) const;
    std::size_t SceneCount() const { return m_scenes.size(); }
    const SceneInfo& ActiveScene() const { return m_activeScene; }
    // Takes effect at the end of the frame; of several requests in one frame the last wins.
    // Returns false, with an error line, for a scene that was never registered.
    bool LoadScene(std::string_view name);
    bool IsSceneLoadPending() const { return m_pendingLoad.has_value(); }
    // Carries out a pending load now (used once at start-up, before the first frame).
    void ProcessPendingLoad();
    // Each listener below hears the world until its connection is dropped.
    Connection AddSceneLoadedListener(SceneLoadedListener listener);

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Copies a template (or any object) with its subtree under parent, or as a root; the copy keeps
    // the original's local placement. Components of the copy wake at once when active.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Destruction takes effect at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // The object's root survives scene loads.
    void MarkPersistent(SceneObject& object);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
    // The first root with the name, or a path below it.
    SceneObject* Find(std::string_view path) const;
    // First component that is a T in hierarchy order over all roots.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : m_roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // One frame: pending starts, updates, deferred destroys, pending scene load.
    void Tick(float dt);
    std::uint64_t FrameCount() const { return m_frameCount; }
    // The app gaining (true) or losing (false) the focus: the window, or the phone's foreground.
    using FocusListener = std::function<void(bool hasFocus)>;
    Connection AddFocusListener(FocusListener listener);
    void NotifyFocus(bool hasFocus);
    bool HasFocus() const { return m_hasFocus; }
    // The app going to the background or minimised (true) and coming back (false). A phone may end
    // a paused app without another word, so this is the last safe moment to keep what matters.
    using PauseListener = std::function<void(bool paused)>;
    Connection AddPauseListener(PauseListener listener);
    // Repeats of the current state are ignored, so each pause reaches the listeners once.
    void NotifyPause(bool paused);
    bool IsPaused() const { return m_paused; }
    // The program is ending: told once, before any object is destroyed. The world tells it itself
    // when it is destroyed without having told it.
    using QuitListener = std::function<void()>;
    Connection AddQuitListener(QuitListener listener);
    void NotifyQuit();
    bool QuitNotified() const { return m_quitNotified; }

    // The drawing area in pixels; canvases scale themselves to it.
    Vector2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2 pixels) { m_screenSize = pixels; }

    // The run's seed: when there is one, every random choice of the game (shuffles, particles)
    // is drawn from it, so that a run repeats itself; without one they are unpredictable.
    std::optional<std::uint32_t> RunSeed() const { return m_runSeed; }
    void SetRunSeed(std::optional<std::uint32_t> seed) { m_runSeed = seed; }

    // The calendar day the game takes as today: the one set for the run (headless runs and tests
    // set one, so that they repeat), else the device's local date.
    CalendarDate Today() const { return m_fixedDate ? *m_fixedDate : LocalToday(); }
    void SetFixedDate(std::optional<CalendarDate> date) { m_fixedDate = date; }

    // Asks the program to end after the current frame, with the given exit code; the first
    // failure's code is kept.
    void RequestQuit(int exitCode = 0) {
        if (!m_quitRequested || m_exitCode == 0) m_exitCode = exitCode;
        m_quitRequested = true;
    }
    bool QuitRequested() const { return m_quitRequested; }
    int ExitCode() const { return m_exitCode; }
    // An exception out of a lifecycle call (Awake, Start, Update, ...) is reported here and the
    // frame goes on; by default it is an error line in the log. The program takes the reports
    // over while the game starts, when any such failure means the game cannot run.
    using FailureReporter = std::function<void(const std::string& text)>;
    void SetFailureReporter(FailureReporter reporter) { m_failureReporter = std::move(reporter); }

    float Time() const { return m_time; }
    float DeltaTime() const { return m_deltaTime; }

    // Hooks of the object and component lifecycle (used by SceneObject).
    void OnAttached(SceneObject& root);
    void OnComponentAdded(Component& component);
    void OnActivationChanged(SceneObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);
    bool IsBuildingScene() const { return m_buildingScene; }
    // Takes a root out of the root list (to re-parent it).
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    void AdoptRoot(std::unique_ptr<SceneObject> root);

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void AwakenSubtree(SceneObject& object);
    void Awaken(Component& component);
    void SetEnabledState(Component& component, bool enabled);
    void RunPendingStarts();
    void UpdateSubtree(SceneObject& object, float dt);
    void FlushDestroys();
    void DeleteObject(SceneObject& object);
    void CallDestroyHooks(SceneObject& object);
    void ForgetComponent(Component& component);
    void LoadNow(int buildIndex);
    // Runs one lifecycle call; an exception is reported and the frame goes on.
    template <class F>
    void Guarded(Component& component, const char* step, F&& call);

    Log& m_log;
    TextResources& m_resources;
    Storage& m_storage;
    std::unique_ptr<AudioDevice> m_simulatedAudio;
    AudioDevice* m_audio;
    std::vector<SceneEntry> m_scenes;
    SceneInfo m_activeScene;
    std::optional<int> m_pendingLoad;
    Signal<const SceneInfo&, LoadSceneMode> m_sceneLoadedListeners;
    bool m_buildingScene = false;
    bool m_quitRequested = false;
    Vector2 m_screenSize{1080.0f, 1920.0f};
    std::optional<std::uint32_t> m_runSeed;
    std::optional<CalendarDate> m_fixedDate;
    Signal<bool> m_focusListeners;
    bool m_hasFocus = true;
    Signal<bool> m_pauseListeners;
    bool m_paused = false;
    Signal<> m_quitListeners;
    bool m_quitNotified = false;
    int m_exitCode = 0;
    FailureReporter m_failureReporter;  // none: the log

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<Component*> m_pendingStarts;
    std::vector<SceneObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;

    std::uint64_t m_frameCount = 0;
    float m_time = 0.0f;
    float m_deltaTime = 0.0f;
};

}  // namespace Platform
