// The words' meanings for the whole run: the text resource "meanings_en", read once on a worker
// thread when the first puzzle opens (a run that never opens one never reads it), so that no frame
// waits for its two megabytes. A look-up that comes before the reading is done waits for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "glimora/word/core/meaning/GWMeaningTable.h"
#include "kestrum/core/ISystem.h"
#include "platform/scene/Component.h"
#include "platform/tasks/BackgroundWorker.h"

namespace Glimora::Word {

class GWMeaningBook : public Platform::ComponentOf<GWMeaningBook>, public Kestrum::Core::ISystem {
public:
    static constexpr const char* kResourceId = "meanings_en";

    GWMeaningBook() = default;
    // A copy reads the meanings on its own when it starts.
    GWMeaningBook(const GWMeaningBook& other) : ComponentOf(other), ISystem(other) {}

    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    // Starts the reading from the world's text resources, once in the run.
    void StartReading();
    // Takes the table once it is read, and lets the worker go.
    void UpdateSystem(float) override;
    void OnChangeScene(int) override {}

    // The table, empty when the resource is missing or was never read.
    const GWMeaningTable& Table();
    std::string CardText(std::string_view word) { return Table().CardText(word); }

private:
    // What the worker hands back.
    struct Reading {
        bool found = false;
        GWMeaningTable table;
    };
    void TakeReading();

    std::unique_ptr<Platform::BackgroundWorker> m_worker;
    std::shared_ptr<const Platform::BackgroundJob> m_job;
    std::shared_ptr<Reading> m_reading;
    GWMeaningTable m_table;
    bool m_started = false;
};

}  // namespace Glimora::Word
