// A world with an in-memory log for tests, and a component that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace TestSupport {

// A fresh directory for one test, removed with everything in it afterwards.
struct TempDirectory {
    std::filesystem::path path;
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
};

class WorldFixture : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::TextResources resources;
    TempDirectory dataDir;
    Platform::Storage storage{dataDir.path};
    std::unique_ptr<Platform::World> world = std::make_unique<Platform::World>(log, resources, storage);

    std::vector<std::string> Errors() const { return sink.Lines(Platform::LogLevel::Error); }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world->Tick(dt);
    }
};

// Appends "<name>.<call>" to a shared journal for every lifecycle call.
class Recorder : public Platform::ComponentOf<Recorder> {
public:
    Recorder(std::string name_, std::shared_ptr<std::vector<std::string>> journal_)
        : name(std::move(name_)), journal(std::move(journal_)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;

private:
    void Note(const char* call) { journal->push_back(name + "." + call); }
};

inline std::shared_ptr<std::vector<std::string>> NewJournal() {
    return std::make_shared<std::vector<std::string>>();
}

}  // namespace TestSupport
