// Marks an ad service's banner; banners look after themselves and the managers never ask them.
#pragma once

namespace Kestrum::Monetization {

class IBanner {
public:
    virtual ~IBanner() = default;
};

}  // namespace Kestrum::Monetization
