#include "glimora/word/core/meaning/GWMeaningBook.h"

#include <thread>

#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

void GWMeaningBook::StartReading() {
    const Platform::World* world = GetWorld();
    if (world == nullptr || m_started) return;
    m_started = true;
    m_reading = std::make_shared<Reading>();
    m_worker = std::make_unique<Platform::BackgroundWorker>();
    // The worker reads through its own copy of the resource folders.
    m_job = m_worker->Run([reading = m_reading, resources = world->Resources()] {
        if (std::optional<std::string> text = resources.LoadText(kResourceId)) {
            reading->table = GWMeaningTable(std::move(*text));
            reading->found = true;
        }
    });
}

void GWMeaningBook::UpdateSystem(float /*dt*/) {
    if (m_job != nullptr && m_job->IsFinished()) TakeReading();
}

const GWMeaningTable& GWMeaningBook::Table() {
    StartReading();
    if (m_job != nullptr) {
        // Only a tap in the first moments of a run comes here; the reading takes a fraction of a second.
        while (!m_job->IsFinished()) std::this_thread::yield();
        TakeReading();
    }
    return m_table;
}

void GWMeaningBook::TakeReading() {
    m_job.reset();
    m_worker.reset();
    const std::shared_ptr<Reading> reading = std::move(m_reading);
    if (reading == nullptr) return;
    if (reading->found) {
        m_table = std::move(reading->table);
    } else if (const Platform::World* world = GetWorld()) {
        world->GetLog().Error(std::string("the word meanings ") + kResourceId +
                              " are missing; every meaning card says that none is known");
    }
}

}  // namespace Glimora::Word
