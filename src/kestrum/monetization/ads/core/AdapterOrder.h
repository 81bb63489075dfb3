// Asks the adapters of one kind in turn, lowest Order first, until one starts showing an ad.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Kestrum::Monetization {

// Takes its own copy of the list, so an adapter may register others while it is being asked.
// Adapters of equal Order are asked in registration order. True when one of them answered true.
template <class Adapter, class Attempt>
bool ShowByOrder(std::vector<std::shared_ptr<Adapter>> adapters, Attempt attempt) {
    std::stable_sort(adapters.begin(), adapters.end(),
                     [](const auto& lhs, const auto& rhs) { return lhs->Order() < rhs->Order(); });
    for (const std::shared_ptr<Adapter>& adapter : adapters)
        if (attempt(*adapter)) return true;
    return false;
}

}  // namespace Kestrum::Monetization
