// A small cut of the shipped level content and the dictionary words it needs: the targets that
// load content on every run read this instead of the whole file, so that a run stays fast.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "platform/serialization/JsonRecord.h"

namespace GlimoraFuzz {

// The first stages of the shipped content (a mini game among them), each cut to its first levels
// and sub-levels.
inline Kestrum::Word::Assembling::StagesData TrimmedContent(std::size_t stages = 3, std::size_t levels = 2,
                                                           std::size_t subLevels = 3) {
    Kestrum::Word::Assembling::StagesData content;
    if (!Platform::FromJson(ShippedAsset("text/stagedata.json"), content).ok || content.Stages.empty()) {
        std::fprintf(stderr, "fuzz: the shipped level content cannot be read\n");
        std::abort();
    }
    content.Stages.resize(std::min(content.Stages.size(), stages));
    for (auto& stage : content.Stages) {
        stage.Levels.resize(std::min(stage.Levels.size(), levels));
        for (auto& level : stage.Levels) level.SubLevels.resize(std::min(level.SubLevels.size(), subLevels));
    }
    return content;
}

// The shipped dictionary's lines that are words of the content or that the letters of one of its
// puzzles spell (its possible extra words), in the dictionary's order.
inline std::string DictionaryFor(const Kestrum::Word::Assembling::StagesData& content) {
    using Kestrum::Word::Assembling::ContentValidator;
    std::set<std::string> wanted;
    std::set<std::string> wheels;
    for (const auto& stage : content.Stages)
        for (const auto& level : stage.Levels)
            for (const auto& subLevel : level.SubLevels) {
                wanted.insert(subLevel.Words.begin(), subLevel.Words.end());
                wheels.insert(ContentValidator::LongestWord(subLevel.Words));
            }
    const auto spelled = [&wheels](const std::string& word) {
        return std::any_of(wheels.begin(), wheels.end(),
                           [&word](const std::string& wheel) { return ContentValidator::IsFormable(word, wheel); });
    };
    const std::string all = ShippedAsset("text/dictionary_en.txt");
    std::string kept;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = all.size();
        const std::string word = all.substr(pos, end - pos);
        if (wanted.count(word) != 0 || spelled(word)) kept += word + "\n";
        pos = all.find_first_not_of("\r\n", end);
        if (pos == std::string::npos) break;
    }
    return kept;
}

}  // namespace GlimoraFuzz
