// A catalogue item together with the store address this device opens for it.
#pragma once

#include <functional>
#include <string>

#include "corvanta/cross_promo/core/Item.h"

namespace Corvanta::CrossPromo {

struct CrossPromoItem {
    Item Model;
    std::string Url;

    CrossPromoItem() = default;
    CrossPromoItem(Item model, std::string url) : Model(std::move(model)), Url(std::move(url)) {}
};

// Which of an item's store addresses a device uses.
using GetUrl = std::function<std::string(const Item&)>;

}  // namespace Corvanta::CrossPromo
