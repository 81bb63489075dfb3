// Builds the rate prompt's engine system with its view (the scene data of the prompt), and adds
// its persister to the persisters' object.
#pragma once

#include "glimora/rategame/RatePersister.h"
#include "platform/config/Settings.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace RateGameSystem {

// The threshold comes from "rate.show_counter"; the store page from "store.link_amazon" on the
// Amazon build and "store.link_android" otherwise. The opener and the sprites must outlive every
// copy of the template.
Platform::ObjectTemplate BuildRateGameSystem(const Platform::Settings& settings, Platform::IAddressOpener& opener,
                                             const Platform::SpriteStore& sprites);

// A child "RatePersister" of the GamePersisters object, whose file is "ratedata.txt".
RatePersister& AddRatePersister(Platform::SceneObject& gamePersisters);

}  // namespace RateGameSystem
