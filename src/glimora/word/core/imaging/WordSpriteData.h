// One group of the sprite registry: the group's identifier and its members.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kestrum/generics/SpriteData.h"

namespace Glimora::Word {

struct WordSpriteData {
    std::string m_group;
    std::vector<Kestrum::SpriteData> m_data;

    WordSpriteData() = default;
    WordSpriteData(std::string group, std::vector<Kestrum::SpriteData> data)
        : m_group(std::move(group)), m_data(std::move(data)) {}
};

}  // namespace Glimora::Word
