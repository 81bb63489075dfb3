#include "Meanings.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Glimora::Content {

namespace {

bool EndsWith(const std::string& word, std::string_view ending) {
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    while (!text.empty() && characters.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    return text;
}

// Spaces as one, none at either end.
std::string Collapsed(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (out.empty() || out.back() == ' ')) continue;
        out.push_back(space ? ' ' : c);
    }
    return std::string(TrimEnd(out, " "));
}

// The least of a definition worth showing, in bytes.
constexpr std::size_t kMinimumKept = 12;

// Whether every bracket opened in text is closed again.
bool BracketsClosed(std::string_view text) {
    int depth = 0;
    for (const char c : text) depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    return depth <= 0;
}

}  // namespace

std::string ShortDefinition(std::string_view gloss, std::size_t limit) {
    // The examples follow the definition, each in double quotes; a word quoted inside it is
    // written `so', which the card shows with plain quotes.
    std::string text = Collapsed(TrimEnd(gloss.substr(0, gloss.find('"')), " ;:,"));
    text = std::string(TrimEnd(text, " ;:,"));
    std::replace(text.begin(), text.end(), '`', '\'');
    if (text.size() > limit) {
        // The strongest clause boundary that keeps at least a third of the room: what follows a
        // colon only spells out what comes before it. The part kept must close its brackets.
        std::size_t cut = std::string::npos;
        for (const char boundary : {':', ';', ',', '('}) {
            for (std::size_t i = std::min(limit, text.size() - 1); i >= limit / 3 && i > 0; --i) {
                const bool here = boundary == '(' ? text[i] == '(' && text[i - 1] == ' '
                                                  : text[i] == boundary && i + 1 < text.size() && text[i + 1] == ' ';
                if (here && BracketsClosed(std::string_view(text).substr(0, i))) {
                    cut = i;
                    break;
                }
            }
            if (cut != std::string::npos) break;
        }
        if (cut != std::string::npos) {
            text = std::string(TrimEnd(std::string_view(text).substr(0, cut), " ;:,"));
        } else {
            // "…" takes three bytes; the cut falls on a space so that no word is split.
            const std::size_t room = limit >= 3 ? limit - 3 : 0;
            const std::size_t space = text.rfind(' ', room);
            const std::string_view kept = std::string_view(text).substr(0, space == std::string::npos ? 0 : space);
            // A cut inside brackets ends before them instead, when that leaves a phrase: "the
            // latter part of the day (the period of ... until…" reads worse than its first words.
            const std::size_t open = kept.rfind('(');
            if (!BracketsClosed(kept) && open != std::string_view::npos && open >= kMinimumKept)
                text = std::string(TrimEnd(kept.substr(0, open), " ;:,"));
            else
                text = std::string(TrimEnd(kept, " ;:,(")) + "…";
            if (text == "…") return {};
        }
    }
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

MeaningPicker::MeaningPicker(const WordNet& wordNet, const WordNetGlosses& glosses)
    : m_glosses(glosses), m_forms(wordNet) {}

std::optional<PartOfSpeech> MeaningPicker::CommonestPart(const std::string& word) const {
    std::optional<PartOfSpeech> best;
    int bestCount = -1;
    std::size_t bestSenses = 0;
    // In this order, so that a tie keeps the earlier part.
    for (const PartOfSpeech part : {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb}) {
        const std::vector<Sense> senses = m_glosses.SensesOf(word, part);
        if (senses.empty()) continue;
        const int count = senses.front().tagCount;
        if (count > bestCount || (count == bestCount && senses.size() > bestSenses)) {
            best = part;
            bestCount = count;
            bestSenses = senses.size();
        }
    }
    return best;
}

std::optional<std::string> MeaningPicker::DefinitionOf(const std::string& word) const {
    const std::optional<PartOfSpeech> part = CommonestPart(word);
    if (!part) return std::nullopt;
    for (const Sense& sense : m_glosses.SensesOf(word, *part))
        if (std::string text = ShortDefinition(sense.gloss); !text.empty()) return text;
    return std::nullopt;
}

int MeaningPicker::CommonestCount(const std::string& word) const {
    const std::optional<PartOfSpeech> part = CommonestPart(word);
    return part ? m_glosses.SensesOf(word, *part).front().tagCount : -1;
}

std::optional<std::string> MeaningPicker::FormLabel(const std::string& word, const std::string& base) const {
    const bool noun = m_glosses.Defines(base, PartOfSpeech::Noun);
    const bool verb = m_glosses.Defines(base, PartOfSpeech::Verb);
    const bool adjective = m_glosses.Defines(base, PartOfSpeech::Adjective);
    if (EndsWith(word, "s") && (noun || verb)) {
        // "walks" of the noun or of the verb: as the base's own meaning reads.
        const bool asVerb = verb && (!noun || CommonestPart(base) == PartOfSpeech::Verb);
        return asVerb ? "-s form of " : "Plural of ";
    }
    if (EndsWith(word, "ing") && verb) return "-ing form of ";
    if (EndsWith(word, "ed") && verb) return "Past form of ";
    if (EndsWith(word, "est") && adjective) return "Superlative of ";
    if (EndsWith(word, "er") && adjective) return "Comparative of ";
    return std::nullopt;
}

std::string MeaningPicker::IrregularLabel(const std::string& word, PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun:
            return "Plural of ";
        case PartOfSpeech::Verb:
            return EndsWith(word, "ing") ? "-ing form of " : EndsWith(word, "s") ? "-s form of " : "Past form of ";
        case PartOfSpeech::Adjective:
        case PartOfSpeech::Adverb:
            return EndsWith(word, "est") ? "Superlative of " : EndsWith(word, "er") ? "Comparative of " : "Form of ";
    }
    return "Form of ";
}

std::optional<Meaning> MeaningPicker::AsFormOf(const std::string& word) const {
    // A plural that is a noun of its own and was seen so in the tagged texts keeps its own sense:
    // "glasses" are spectacles, "arms" weapons.
    if (EndsWith(word, "s") && m_glosses.Defines(word, PartOfSpeech::Noun)) {
        const std::vector<Sense> own = m_glosses.SensesOf(word, PartOfSpeech::Noun);
        if (!own.empty() && own.front().tagCount > 0) return std::nullopt;
    }
    // The regular endings, as the content's forms relation reads them, and the same endings on a
    // verb of two letters, which that relation leaves out ("goes", "doing"; "his" is no form of
    // "hi"). The short verb goes first when it is the commoner word: "does" is of "do", not "doe".
    const auto defined = [&](const std::string& base) { return base != word && m_glosses.HasSenses(base); };
    std::vector<std::string> bases = m_forms.BasesOf(word, defined);
    for (const std::string_view ending : {"s", "es", "ed", "ing"}) {
        const std::string verb = word.substr(0, 2);
        if (word.size() != ending.size() + 2 || !EndsWith(word, ending) || !m_glosses.Defines(verb, PartOfSpeech::Verb))
            continue;
        const bool commoner = bases.empty() || CommonestCount(verb) > CommonestCount(bases.front());
        bases.insert(commoner ? bases.begin() : bases.end(), verb);
    }
    // And WordNet's own plural of the -man words, which the content leaves to the forms it lists.
    if (EndsWith(word, "men") && m_glosses.Defines(word.substr(0, word.size() - 3) + "man", PartOfSpeech::Noun))
        return Meaning{"Plural of " + word.substr(0, word.size() - 3) + "man", word.substr(0, word.size() - 3) + "man"};
    for (const std::string& base : bases)
        if (const std::optional<std::string> label = FormLabel(word, base)) return Meaning{*label + base, base};
    // The irregular forms WordNet lists ("mice", "thrown", "went", "better"), the verbs first. A word
    // with senses of its own points to its base only when the base is the commoner word: "saw" is
    // a form of "see" first and a tool after.
    const int ownCount = CommonestCount(word);
    for (const PartOfSpeech part : {PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb, PartOfSpeech::Noun})
        for (const std::string& base : m_glosses.IrregularBasesOf(word, part))
            if (ownCount < 0 || CommonestCount(base) > ownCount) return Meaning{IrregularLabel(word, part) + base, base};
    return std::nullopt;
}

std::optional<Meaning> MeaningPicker::AsLooseFormOf(const std::string& word) const {
    const auto defined = [&](const std::string& base) { return base != word && m_glosses.HasSenses(base); };
    const std::vector<std::string> bases = m_forms.BasesOf(word, defined);
    if (bases.empty()) return std::nullopt;
    const std::string& base = bases.front();
    const char* label = EndsWith(word, "ing") ? "-ing form of " : EndsWith(word, "ed") ? "Past form of " : "Plural of ";
    return Meaning{label + base, base};
}

std::optional<Meaning> MeaningPicker::For(const std::string& word) const {
    if (std::optional<Meaning> form = AsFormOf(word)) return form;
    if (std::optional<std::string> definition = DefinitionOf(word)) return Meaning{*definition, {}};
    return AsLooseFormOf(word);
}

std::string FormatMeanings(const std::map<std::string, Meaning>& meanings) {
    std::string text;
    for (const auto& [word, meaning] : meanings) {
        text += word + "\t" + meaning.text;
        if (!meaning.base.empty()) text += "\t" + meaning.base;
        text += "\n";
    }
    return text;
}

}  // namespace Glimora::Content
