/*
 * Folds the loss count and examples of a JSON read into at most one phrase, which LoadRecord
 * stores in LoadResult::dropped; an empty list there means Load keeps no copy aside.
 */
#include "kestrum/serialization/IDataSerializer.h"

namespace Kestrum::Serialization {

std::vector<std::string> IDataSerializer::DroppedBy(const Platform::JsonReadNotes& notes) {
    const int losses = notes.Losses();
    if (losses == 0) return {};
    std::string phrase = std::to_string(losses) + (losses == 1 ? " entry" : " entries") + " not held as written (";
    for (std::size_t i = 0; i < notes.lossExamples.size(); ++i) phrase += (i == 0 ? "" : "; ") + notes.lossExamples[i];
    // With 5 losses and 3 examples, unnamed is 2 and the phrase ends in "; and 2 more)".
    const int unnamed = losses - static_cast<int>(notes.lossExamples.size());
    if (unnamed > 0) phrase += "; and " + std::to_string(unnamed) + " more";
    return {phrase + ")"};
}

}  // namespace Kestrum::Serialization
