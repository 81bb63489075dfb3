/*
 * Runs the scene: it owns the root objects, drives the component lifecycle and loads registered
 * scenes. Changes in the tree arrive through the On... methods, which lead to Awaken or
 * SetEnabledState, and hooks run through Guarded so that an exception becomes a report. Tick sets
 * the frame order: audio, pending starts, updates, destroys, then a requested scene load. Destroy
 * and LoadScene just record a request, so the objects stay in place until that point of the frame.
 * Flags on each component record which hooks have already run.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <exception>

#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/scene/CloneMap.h"

namespace Platform {

namespace {

// Deep copy of a subtree: names, flags, rectangles and cloned components, recorded in the map.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CloneMap& map);

}  // namespace

// m_audio is initialised from m_simulatedAudio, so the class must declare m_simulatedAudio first.
World::World(Log& log, TextResources& resources, Storage& storage)
    : m_log(log),
      m_resources(resources),
      m_storage(storage),
      m_simulatedAudio(std::make_unique<SimulatedAudioDevice>()),
      m_audio(m_simulatedAudio.get()) {}

World::~World() {
    // Whoever ends the program without the quit notification still gets its listeners' work done
    // while every object is whole.
    NotifyQuit();
    // Tear down in hierarchy order with the usual destroy hooks, persistent objects included.
    while (!m_roots.empty()) DeleteObject(*m_roots.back());
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
    // The position in this list is the scene's build index, so the order of registration matters.
    m_scenes.push_back({std::move(name), std::move(builder)});
}

// When two scenes share a name, the one registered first is found.
std::optional<int> World::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool World::LoadScene(std::string_view name) {
    const auto index = BuildIndexOf(name);
    if (!index) {
        m_log.Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    // The load waits for ProcessPendingLoad. A second request before then replaces the first.
    m_pendingLoad = *index;
    return true;
}

void World::ProcessPendingLoad() {
    if (!m_pendingLoad) return;
    const int index = *m_pendingLoad;
    // Cleared before loading, so a LoadScene call made by a hook or listener during the load stays
    // pending for the next time.
    m_pendingLoad.reset();
    LoadNow(index);
}

Connection World::AddSceneLoadedListener(SceneLoadedListener listener) {
    return m_sceneLoadedListeners.Connect(std::move(listener));
}

Connection World::AddFocusListener(FocusListener listener) { return m_focusListeners.Connect(std::move(listener)); }

void World::NotifyFocus(bool hasFocus) {
    // Repeated reports of the same state are dropped, so listeners hear of changes alone.
    if (hasFocus == m_hasFocus) return;
    m_hasFocus = hasFocus;
    m_focusListeners.ForEach([&](const FocusListener& listener) {
        // Catching inside the callback keeps a listener's exception from passing through ForEach.
        try {
            listener(hasFocus);
        } catch (const std::exception& e) {
            m_log.Error(std::string("Exception in a focus listener: ") + e.what());
        }
    });
}

Connection World::AddPauseListener(PauseListener listener) { return m_pauseListeners.Connect(std::move(listener)); }

void World::NotifyPause(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    m_pauseListeners.ForEach([&](const PauseListener& listener) {
        try {
            listener(paused);
        } catch (const std::exception& e) {
            m_log.Error(std::string("Exception in a pause listener: ") + e.what());
        }
    });
}

Connection World::AddQuitListener(QuitListener listener) { return m_quitListeners.Connect(std::move(listener)); }

void World::NotifyQuit() {
    if (m_quitNotified) return;
    // Set before the listeners run, so a listener that notifies again does not start a second
    // round, and neither does the destructor after an earlier quit.
    m_quitNotified = true;
    m_quitListeners.ForEach([&](const QuitListener& listener) {
        try {
            listener();
        } catch (const std::exception& e) {
            m_log.Error(std::string("Exception in a quit listener: ") + e.what());
        }
    });
}

void World::LoadNow(int buildIndex) {
    // 1. The old scene's objects go; persistent roots stay.
    std::vector<SceneObject*> old;
    // The roots are collected first because DeleteObject removes entries from m_roots, which would
    // upset a loop over it.
    for (const auto& root : m_roots)
        if (!root->m_persistent) old.push_back(root.get());
    for (SceneObject* o : old) DeleteObject(*o);

    // 2. The new scene's objects are built without waking anyone, so that the scene data can set
    //    every field before the first Awake.
    const SceneEntry& entry = m_scenes[static_cast<std::size_t>(buildIndex)];
    m_activeScene = SceneInfo(entry.name, buildIndex);
    // While this is set, OnAttached, OnComponentAdded, OnActivationChanged and
    // OnComponentEnabledChanged run no hooks.
    m_buildingScene = true;
    try {
        entry.builder(*this);
    } catch (const std::exception& e) {
        m_log.Error("Scene '" + entry.name + "' failed to build: " + e.what());
    } catch (...) {
        m_log.Error("Scene '" + entry.name + "' failed to build");
    }
    // A failed build also arrives here, and whatever it had built is still woken. The flag must be
    // down before the Awake calls, or objects they create would not wake when attached.
    m_buildingScene = false;

    // 3. Awake in hierarchy order.
    for (std::size_t i = 0; i < m_roots.size(); ++i) AwakenSubtree(*m_roots[i]);

    // 4. The scene-loaded notification, before any Start of the new objects.
    m_sceneLoadedListeners.ForEach([&](const SceneLoadedListener& listener) {
        try {
            listener(m_activeScene, LoadSceneMode::Single);
        } catch (const std::exception& e) {
            m_log.Error(std::string("Exception in a scene-loaded listener: ") + e.what());
        } catch (...) {
            m_log.Error("Exception in a scene-loaded listener");
        }
    });
}

// ---- objects ----

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    if (parent != nullptr) return parent->AdoptChild(std::move(object));
    SceneObject& ref = *object;
    AdoptRoot(std::move(object));
    return ref;
}

// References are remapped in a second pass because a component may refer to an object that is
// copied after it. The copy has no world until it is adopted, so no Awake runs before its
// references are in place.
SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    std::unique_ptr<SceneObject> copy = CopyTree(original, map);
    copy->VisitSubtree(true, [&map](const SceneObject& o) {
        for (const auto& c : o.Components()) c->RemapReferences(map);
        return true;
    });
    if (parent != nullptr) return parent->AdoptChild(std::move(copy));
    SceneObject& ref = *copy;
    AdoptRoot(std::move(copy));
    return ref;
}

// The object keeps its place and its updates until FlushDestroys runs; the flag keeps it from
// being queued twice.
void World::Destroy(SceneObject& object) {
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_destroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.m_destroyPending) return;
    component.m_destroyPending = true;
    m_destroyComponents.push_back(&component);
}

// The mark goes on the root, since scene loading decides for whole root trees.
void World::MarkPersistent(SceneObject& object) { object.Root().m_persistent = true; }

// For "Menu/Play" each root named "Menu" is asked for "Play" until one has it, so a root without
// the child does not end the search.
SceneObject* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : m_roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> World::ReleaseRoot(SceneObject& root) {
    const auto it = std::find_if(m_roots.begin(), m_roots.end(), [&root](const auto& r) { return r.get() == &root; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<SceneObject> released = std::move(*it);
    m_roots.erase(it);
    // An object that leaves the root list loses its mark, so it does not survive scene loads if it
    // becomes a root again later.
    released->m_persistent = false;
    return released;
}

void World::AdoptRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& ref = *root;
    root->m_parent = nullptr;
    root->SetWorldRecursive(this);
    m_roots.push_back(std::move(root));
    // Comes last so that an Awake hook already finds the object among the roots with its world
    // set.
    OnAttached(ref);
}

// ---- lifecycle ----

template <class F>
void World::Guarded(Component& component, const char* step, F&& call) {
    // The text is built in the handlers but reported after them. A reporter, when set, takes the
    // place of the log entry, and anything it throws goes on to the caller of Guarded.
    std::string failure;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        failure = "Exception in " + component.TypeName() + "." + step + " on '" + component.Owner().Name() + "': " + e.what();
    } catch (...) {
        failure = "Exception in " + component.TypeName() + "." + step + " on '" + component.Owner().Name() + "'";
    }
    if (m_failureReporter) m_failureReporter(failure);
    else m_log.Error(failure);
}

void World::OnAttached(SceneObject& root) {
    // AwakenSubtree looks at the object's own flag and below, so the parents have to be checked
    // here.
    if (!m_buildingScene && root.ActiveInHierarchy()) AwakenSubtree(root);
}

void World::OnComponentAdded(Component& component) {
    if (!m_buildingScene && component.Owner().ActiveInHierarchy()) Awaken(component);
}

void World::OnActivationChanged(SceneObject& object, bool nowActive) {
    // A scene under construction is woken as a whole by LoadNow once the builder is done.
    if (m_buildingScene) return;
    if (nowActive) {
        AwakenSubtree(object);
        return;
    }
    // Everything below that was live goes quiet.
    object.VisitSubtree(false, [this](const SceneObject& o) {
        // OnDisable may add components, so the loop goes by index. Children that were already
        // switched off are skipped, having gone quiet earlier.
        for (std::size_t i = 0; i < o.m_components.size(); ++i) SetEnabledState(*o.m_components[i], false);
        return true;
    });
}

void World::OnComponentEnabledChanged(Component& component) {
    // A component that has not woken yet needs nothing here: Awaken reads m_enabled when its turn
    // comes.
    if (m_buildingScene || !component.m_awake || !component.Owner().ActiveInHierarchy()) return;
    SetEnabledState(component, component.m_enabled);
}

void World::AwakenSubtree(SceneObject& object) {
    if (!object.m_activeSelf) return;
    // Loops by index because an Awake may append components or children. Those may have been woken
    // on attachment already, and Awaken then finds their flags set and repeats nothing.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) Awaken(*object.m_components[i]);
    for (std::size_t i = 0; i < object.m_children.size(); ++i) AwakenSubtree(*object.m_children[i]);
}

void World::Awaken(Component& component) {
    if (!component.m_awake) {
        // Set before the call, so an Awake that switches its own object off and on again does not
        // run a second time. A disabled component wakes too; just its OnEnable waits.
        component.m_awake = true;
        // Queued before Awake runs, so a component comes ahead of the ones its Awake creates and
        // is started before them.
        m_pendingStarts.push_back(&component);
        Guarded(component, "Awake", [&component] { component.Awake(); });
    }
    // Awake may have switched the object off again.
    if (component.m_enabled && component.Owner().ActiveInHierarchy()) SetEnabledState(component, true);
}

void World::SetEnabledState(Component& component, bool enabled) {
    if (component.m_enableCalled == enabled) return;
    // Changed before the hook so that nested calls see the new state: an OnEnable that disables
    // its own component gets the matching OnDisable at once.
    component.m_enableCalled = enabled;
    if (enabled)
        Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
    else
        Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

// ---- frame ----

void World::Tick(float dt) {
    m_deltaTime = dt;
    m_time += dt;
    ++m_frameCount;
    m_audio->Advance(dt);
    // Starts come before the updates, so a component started here gets its first Update in the
    // same frame.
    RunPendingStarts();
    for (std::size_t i = 0; i < m_roots.size(); ++i) UpdateSubtree(*m_roots[i], dt);
    FlushDestroys();
    // The load comes last, when no walk over the old scene's objects is under way.
    ProcessPendingLoad();
}

void World::RunPendingStarts() {
    // Components that wake during these starts are started in the next frame.
    std::vector<Component*> pending;
    pending.swap(m_pendingStarts);
    for (Component* c : pending) {
        if (c->m_started) continue;
        if (!c->IsActiveAndEnabled()) {
            // Stays queued until it is both enabled and active, however many frames that takes.
            m_pendingStarts.push_back(c);
            continue;
        }
        c->m_started = true;
        Guarded(*c, "Start", [c] { c->Start(); });
    }
}

void World::UpdateSubtree(SceneObject& object, float dt) {
    // Indexed loops: an update may add components or children, which join in at once.
    for (std::size_t i = 0; i < object.m_components.size() && object.m_activeSelf; ++i) {
        // This refers to the component itself and not to its slot, so it stays valid when an
        // Update makes the vector grow.
        Component& c = *object.m_components[i];
        // A component that woke after this frame's starts is passed over until it has been
        // started.
        if (c.m_started && c.m_enabled) Guarded(c, "Update", [&c, dt] { c.Update(dt); });
    }
    for (std::size_t i = 0; i < object.m_children.size() && object.m_activeSelf; ++i) {
        SceneObject& child = *object.m_children[i];
        if (child.m_activeSelf) UpdateSubtree(child, dt);
    }
}

void World::FlushDestroys() {
    // Destroy hooks may destroy more; a few rounds settle any chain of them.
    for (int round = 0; round < 8 && !(m_destroyComponents.empty() && m_destroyObjects.empty()); ++round) {
        std::vector<Component*> components;
        // Swapping leaves the queue empty for requests made by the hooks, which the next round
        // takes. What is left after eight rounds waits for the next frame.
        components.swap(m_destroyComponents);
        for (Component* c : components) {
            // Fetched now because the component is freed before its owner's list is done with.
            SceneObject& owner = c->Owner();
            if (c->m_enableCalled) {
                c->m_enableCalled = false;
                Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
            }
            if (c->m_awake) Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
            // The pending start must go before the component is freed, or RunPendingStarts would
            // meet a dangling pointer.
            ForgetComponent(*c);
            std::erase_if(owner.m_components, [c](const auto& p) { return p.get() == c; });
        }

        std::vector<SceneObject*> objects;
        objects.swap(m_destroyObjects);
        // Only the top-most of the queued objects: the others go with them.
        std::vector<SceneObject*> topMost;
        for (SceneObject* o : objects) {
            // With a parent and its child both queued, the child is covered by the parent's flag.
            // Deleting it separately would use a pointer already freed along with the parent.
            bool covered = false;
            for (const SceneObject* p = o->m_parent; p != nullptr && !covered; p = p->m_parent)
                covered = p->m_destroyPending;
            if (!covered) topMost.push_back(o);
        }
        for (SceneObject* o : topMost) DeleteObject(*o);
    }
}

void World::DeleteObject(SceneObject& object) {
    // Mark the whole subtree first, so a hook that destroys one of its members queues nothing.
    object.VisitSubtree(true, [](const SceneObject& o) {
        const_cast<SceneObject&>(o).m_destroyPending = true;
        return true;
    });
    // All hooks run while the whole subtree still exists, so they can reach parents, children and
    // other components.
    CallDestroyHooks(object);
    object.VisitSubtree(true, [this](const SceneObject& o) {
        // This follows the hooks because they may have queued components of this subtree; no queue
        // may keep a pointer into it.
        for (const auto& c : o.m_components) ForgetComponent(*c);
        std::erase(m_destroyObjects, &o);
        return true;
    });
    // The subtree is freed when this pointer goes out of scope.
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
}

// Parents come before children, and OnDisable before OnDestroy. A component that never woke gets
// no OnDestroy.
void World::CallDestroyHooks(SceneObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (c.m_enableCalled) {
            c.m_enableCalled = false;
            Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
        }
        if (c.m_awake) Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) CallDestroyHooks(*object.m_children[i]);
}

void World::ForgetComponent(Component& component) {
    // A component waits in the start queue between waking and starting, so the flags spare a
    // search in the other cases.
    if (component.m_awake && !component.m_started) std::erase(m_pendingStarts, &component);
    if (component.m_destroyPending) std::erase(m_destroyComponents, &component);
}

namespace {

// The persistent and destroy-pending flags are not carried over, so a copy of a dying object lives
// on normally.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CloneMap& map) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    // The copy has no world yet, so this sets the flag without running any hook.
    copy->SetActive(original.ActiveSelf());
    copy->Rect() = original.Rect();
    map.Add(&original, copy.get());
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> clone = component->Clone();
        // A component that gives no clone is left out of the map too, so lookups for it find
        // nothing.
        if (!clone) continue;
        map.Add(component.get(), clone.get());
        copy->AttachComponent(std::move(clone));
    }
    // Adopting in order keeps the sibling order, and the shared map collects the pairs of every
    // level.
    for (const auto& child : original.Children()) copy->AdoptChild(CopyTree(*child, map));
    return copy;
}

}  // namespace

}  // namespace Platform
