// The catalogue document "showing.json": the maker's apps in display order.
#pragma once

#include <tuple>
#include <vector>

#include "corvanta/cross_promo/core/Item.h"
#include "platform/serialization/JsonRecord.h"

namespace Corvanta::CrossPromo {

struct Showing {
    std::vector<Item> items;

    Showing() = default;
    explicit Showing(std::vector<Item> items_) : items(std::move(items_)) {}
};

constexpr auto JsonFields(const Showing*) { return std::tuple{Platform::JsonField("items", &Showing::items)}; }

}  // namespace Corvanta::CrossPromo
