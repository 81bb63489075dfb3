// What the rate prompt keeps between runs: whether the player has answered it, and how many scene
// loads have passed since it last showed.
#pragma once

#include <tuple>

#include "platform/serialization/JsonRecord.h"

namespace RateGameSystem {

struct RatePersisterData {
    bool m_stopRateGame = false;  // answered "ok" or "no": the prompt never shows again
    int m_counter = 0;            // scene loads since the prompt last showed (or since the start)

    RatePersisterData() = default;
    RatePersisterData(bool stopRateGame, int counter) : m_stopRateGame(stopRateGame), m_counter(counter) {}
    bool operator==(const RatePersisterData&) const = default;
};

constexpr auto JsonFields(const RatePersisterData*) {
    return std::tuple{Platform::JsonField("m_stopRateGame", &RatePersisterData::m_stopRateGame),
                      Platform::JsonField("m_counter", &RatePersisterData::m_counter)};
}

}  // namespace RateGameSystem
