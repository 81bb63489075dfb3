/*
 * Turns swipes and typed letters into words. At the start of a puzzle it puts one pin per
 * character on shuffled places of a circle; after that, swipe moves and the typed operations
 * change one shared list of joined letters, and the line and bubble are redrawn from that list.
 * Submitting hands the list's text to the controller and empties it. The object has to be
 * initialised before a game starts, since sprites, sounds and gestures are hooked up there, and it
 * needs a frame update for its animations to move.
 */
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/extensions/ListExt.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/tween/core/CTweenMove.h"
#include "kestrum/tween/core/CTweenRotation.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace Kestrum::Word::Assembling {

using Platform::Vector2;
namespace Rects = ElementRectExtensions;

namespace {

// One string per code point, so that a letter outside ASCII stays whole.
std::vector<std::string> SplitCharacters(const std::string& word) {
    std::vector<std::string> characters;
    for (const char c : word) {
        // In UTF-8 a byte of the form 10xxxxxx continues the character before it. For the bytes C3
        // A9, C3 masks to C0 and opens a string, while A9 masks to 80 and is appended. A
        // continuation byte at the very start has nothing to join, so it opens a string of its
        // own.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty())
            characters.back() += c;
        else
            characters.emplace_back(1, c);
    }
    return characters;
}

// How far along the move from `from` to `to` (0 at from, 1 at to) the finger first comes within
// radius of centre; none when it never does.
std::optional<float> WhereReached(Vector2 from, Vector2 to, Vector2 centre, float radius) {
    const Vector2 way = to - from;
    const Vector2 start = from - centre;
    // Squared distance to the centre less the squared radius: zero or less means the move starts
    // inside the circle, which counts as reached at 0.
    const float startOutside = start.x * start.x + start.y * start.y - radius * radius;
    if (startOutside <= 0.0f) return 0.0f;
    const float length = way.x * way.x + way.y * way.y;
    const float towards = start.x * way.x + start.y * way.y;
    // The circle is met where |start + t x way| equals radius, a quadratic in t; `length` is the
    // squared length of the move. From (-10, 0) to (10, 0) past a centre at the origin with radius
    // 6: startOutside 64, length 400, towards -200, discriminant 40000 - 25600 = 14400.
    const float discriminant = towards * towards - length * startOutside;
    // A move without length would divide by zero below, one with towards at zero or more does not
    // come nearer, and a negative discriminant means the line misses the circle.
    if (length == 0.0f || towards >= 0.0f || discriminant < 0.0f) return std::nullopt;
    // The smaller root is the point of entry. In the example it is (200 - 120) / 400 = 0.2, which
    // is x = -6, on the edge.
    const float at = (-towards - std::sqrt(discriminant)) / length;
    if (at > 1.0f) return std::nullopt;
    return at;
}

}  // namespace

void WAWordAssembler::InitObject(Core::ISceneStarter& sceneStarter) {
    m_rect = &Owner().Rect();
    // Without an engine the sprite and sound managers stay null; the wheel then works with empty
    // images and no sound.
    if (const Core::KesEngine* engine = sceneStarter.Engine()) {
        m_spriteManager = engine->GetSystem<ISpriteManager>();
        if (const auto* audio = engine->GetSystem<Audio::AudioSystem>()) m_sfxManager = audio->GetManager<Audio::SfxManager>();
    }
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(Owner());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners().push_back([this](const UI::SwipeEventData& ev) { OnStartSwipe(ev); });
    m_gestureHandler->OnSwipingListeners().push_back([this](const UI::SwipeEventData& ev) { OnSwiping(ev); });
    m_gestureHandler->OnEndSwipeListeners().push_back([this](const UI::SwipeEventData& ev) { OnEndSwipe(ev); });
    if (m_progress != nullptr) m_progress->InitProgress();
}

float WAWordAssembler::HitRadiusFor(int letterCount, float pinRadius) {
    // A single letter has no neighbour to keep clear of, and a count of zero must not reach the
    // division below.
    if (letterCount < 2) return pinRadius;
    // Half the angle between neighbours.
    const double half = std::numbers::pi / letterCount;
    // A line between two letters passes nearest to a third when they stand two places apart: it
    // misses the one between them by the sagitta of their arc, radius x (1 - cos(2 x half)).
    const double sagitta = 2.0 * kLetterRadius * std::sin(half) * std::sin(half);
    const double halfwayToNeighbour = kLetterRadius * std::sin(half);
    // With six letters both limits are 75, giving 0.6 x 75 = 45 unless the pin is smaller. With
    // fewer letters the distance to the neighbour is the tighter limit, with more the sagitta:
    // seven letters leave about 56.5, so about 33.9.
    const double room = std::min(sagitta, halfwayToNeighbour);
    return std::min(pinRadius, static_cast<float>(kHitShare * room));
}

std::vector<Vector2> WAWordAssembler::GetLetterPositions(int length) const {
    std::vector<Vector2> positions;
    if (length <= 0) return positions;
    positions.reserve(static_cast<std::size_t>(length));
    const float step = 360.0f / static_cast<float>(length);
    for (int i = 0; i < length; ++i) {
        // Four letters give 90, 180, 270 and 360 degrees: top, left, bottom, right.
        const float radians = (90.0f + static_cast<float>(i) * step) * std::numbers::pi_v<float> / 180.0f;
        positions.emplace_back(kLetterRadius * std::cos(radians), kLetterRadius * std::sin(radians));
    }
    // The places are shuffled, not the letters, so m_letters can stay in the order of the word.
    ListExt::Shuffle(positions);
    return positions;
}

void WAWordAssembler::OnStartGame(const InitGameData& gameData) {
    Platform::World* world = GetWorld();
    if (world == nullptr) return;
    if (m_letterReference == nullptr) {
        world->GetLog().Error("the letter wheel has no reference letter");
        return;
    }
    const std::vector<std::string> characters = SplitCharacters(gameData.LongestWord);
    const std::vector<Vector2> positions = GetLetterPositions(static_cast<int>(characters.size()));
    if (!positions.empty() && m_lineRenderer != nullptr)
        m_lineRenderer->RenderLine(std::span<const Vector2>(positions.data(), 1), false);
    // A puzzle without letters shows no empty pin.
    if (characters.empty()) m_letterReference->Owner().SetActive(false);
    // Half the reference letter's width serves as the pin radius for every letter.
    m_hitRadius = HitRadiusFor(static_cast<int>(characters.size()), Rects::Width(m_letterReference->Rect()) / 2.0f);

    const LetterSpriteData& theme = gameData.BoardPins.Pins;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        WAAssemblerLetter* letter = m_letterReference;
        // The reference letter itself shows the first character, so a word of n characters needs n
        // - 1 copies. A copy brings no tweens or text along, which is why each one is rendered
        // below.
        if (index > 0) {
            Platform::SceneObject& reference = m_letterReference->Owner();
            Platform::SceneObject& copy = world->Instantiate(reference, reference.Parent());
            letter = copy.GetComponent<WAAssemblerLetter>();
        }
        const std::string& text = characters[index];
        Platform::SpriteHandle bg = m_spriteManager ? m_spriteManager->GetSpriteById(Constants::NoneSpriteGroupId, theme.BgId) : nullptr;
        Platform::SpriteHandle glyph = m_spriteManager ? m_spriteManager->GetSpriteById(theme.FontId, text) : nullptr;
        letter->RenderLetter(text, std::move(bg), std::move(glyph));
        Rects::SetPos(letter->Rect(), positions[index]);
        letter->Owner().SetName(text);
        m_letters.push_back(letter);
    }
    RealignLetters();
}

void WAWordAssembler::RealignLetters() {
    // Sorts a copy, because the order of m_letters is the word's order, which joining and spelling
    // search by.
    std::vector<WAAssemblerLetter*> sorted = m_letters;
    std::stable_sort(sorted.begin(), sorted.end(), [](const WAAssemblerLetter* a, const WAAssemblerLetter* b) {
        return Rects::Y(a->Rect()) < Rects::Y(b->Rect());
    });
    // Goes from the highest letter to the lowest and moves each to the end of its siblings, so the
    // lowest one ends up last and is drawn on top.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        Platform::SceneObject& object = (*it)->Owner();
        if (object.Parent() != nullptr) object.SetSiblingIndex(object.Parent()->ChildCount() - 1);
    }
}

void WAWordAssembler::UpdateObject(float dt) {
    for (WAAssemblerLetter* letter : m_letters) letter->UpdateLetter(dt);
    if (m_chainTween) m_chainTween->Update(dt);
    if (m_progress != nullptr) m_progress->UpdateProgress(dt);
}

void WAWordAssembler::ShuffleLetters() {
    // A new shuffle would measure letters that are still on their way and replace the tweens that
    // move them.
    if (m_chainTween && m_chainTween->IsPlaying()) return;
    PlaySound(Constants::SfxShuffleLetters);
    const std::vector<Vector2> positions = GetLetterPositions(static_cast<int>(m_letters.size()));
    auto chain = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    std::vector<std::unique_ptr<Tween::ITween>> tweens;
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        WAAssemblerLetter& letter = *m_letters[i];
        std::unique_ptr<Tween::ITween> tween;
        // A random assignment can hand a letter the place it already has.
        if ((Rects::Pos(letter.Rect()) - positions[i]).Length() <= kSamePlace) {
            // Staying put would look like nothing happened: the glyph spins instead.
            if (letter.m_letter == nullptr) continue;
            tween = std::make_unique<Tween::CTweenRotation>(
                Tween::TargetType::ElementRect, letter.m_letter->Owner(),
                Tween::RotationData(360.0f, Tween::TweenData(Tween::TweenType::By, Tween::Easing::Linear,
                                                             TimeData(kShuffleSeconds, 0.0f))));
        } else {
            tween = std::make_unique<Tween::CTweenMove>(letter.Owner(), positions[i], kShuffleSeconds,
                                                        Tween::Easing::InQuad, Tween::TargetType::ElementRect);
        }
        // The group keeps pointing to this tween. Moving the unique_ptr into the list does not
        // move the tween itself, so that pointer stays good.
        chain->Add(*tween);
        tweens.push_back(std::move(tween));
    }
    // The old group goes before the tweens it points to.
    m_chainTween = std::move(chain);
    m_shuffleTweens = std::move(tweens);
    // The drawing order depends on the letters' heights, so it is worked out again once they have
    // arrived.
    m_chainTween->PlayExistingAll([this] { RealignLetters(); });
}

void WAWordAssembler::OnSwiping(const UI::SwipeEventData& swipeEventData) {
    if (!IsPlayable() || m_collider == nullptr || m_rect == nullptr) return;
    Vector2 finger;
    Vector2 from;
    // Position less movement is where the finger was at the previous event. Both points are turned
    // into wheel coordinates, as the letters' positions are.
    if (!Platform::ScreenToLocalPoint(*m_rect, swipeEventData.Pos, finger) ||
        !Platform::ScreenToLocalPoint(*m_rect, swipeEventData.Pos - swipeEventData.Delta, from))
        return;
    // Moved even when no letter changes, because the line drawn below ends at the collider.
    Rects::SetPos(m_collider->Rect(), finger);
    // The whole way since the previous move counts, not only where the finger is now: a quick
    // swipe reports few points, and one may land on either side of a letter it went over.
    WAAssemblerLetter* first = nullptr;
    float firstAt = 0.0f;
    for (WAAssemblerLetter* letter : m_letters) {
        // Moving back onto the letter before the last takes the last one off.
        const bool changes = !IsJoined(letter) || (m_collidedLetters.size() >= 2 &&
                                                   m_collidedLetters[m_collidedLetters.size() - 2] == letter);
        // With A, B and C joined, B counts since it takes C off, while A and C themselves are
        // passed over.
        if (!changes) continue;
        const std::optional<float> at = WhereReached(from, finger, Rects::Pos(letter->Rect()), m_hitRadius);
        // The strict comparison keeps the earlier letter in wheel order when two are reached at
        // the same point.
        if (at && (first == nullptr || *at < firstAt)) {
            first = letter;
            firstAt = *at;
        }
    }
    if (first != nullptr) {
        // The one joined letter that can get here is the one before the last, so at least one
        // letter remains after the removal.
        if (IsJoined(first))
            UnjoinLast();
        else
            Join(*first);
    }
    // Redrawn on every move, as the end of the line follows the finger.
    if (!m_collidedLetters.empty()) ShowAssembly(true);
}

void WAWordAssembler::OnEndSwipe(const UI::SwipeEventData& /*swipeEventData*/) { SubmitWord(); }

std::vector<const WAAssemblerLetter*> WAWordAssembler::LettersSpelling(std::string_view word) const {
    std::vector<const WAAssemblerLetter*> spelled;
    std::vector<bool> taken(m_letters.size(), false);
    for (const std::string& character : SplitCharacters(std::string(word))) {
        std::size_t i = 0;
        while (i < m_letters.size() &&
               (taken[i] || m_letters[i] == nullptr || !StringExt::IsEqual(m_letters[i]->Letter(), character)))
            ++i;
        // One character without a free letter drops the whole result, so callers never get part of
        // a word.
        if (i == m_letters.size()) return {};
        // A taken letter is not offered again, so a word with a double letter needs two pins that
        // show it.
        taken[i] = true;
        spelled.push_back(m_letters[i]);
    }
    return spelled;
}

bool WAWordAssembler::JoinLetter(std::string_view letter) {
    if (!IsPlayable()) return false;
    for (WAAssemblerLetter* candidate : m_letters) {
        if (IsJoined(candidate) || !StringExt::IsEqual(candidate->Letter(), letter)) continue;
        Join(*candidate);
        // There is no finger here, so the line stops at the last joined letter.
        ShowAssembly(false);
        return true;
    }
    return false;
}

bool WAWordAssembler::TakeLastLetterOff() {
    if (!IsPlayable() || m_collidedLetters.empty()) return false;
    UnjoinLast();
    // Taking off the only letter leaves the list empty, and this call then clears the line and
    // hides the bubble.
    ShowAssembly(false);
    return true;
}

void WAWordAssembler::SubmitWord() {
    if (!IsPlayable()) return;
    // A word the controller takes shows on the board. One it refuses is answered here, unless it
    // was a single letter: a tap on the wheel is no attempt at a word.
    const bool refused = !m_coreController->AssembleWord(GetAssembledText()) && m_collidedLetters.size() >= 2;
    // The list is emptied only now, because the text and the letter count above are read from it.
    m_collidedLetters.clear();
    if (m_lineRenderer != nullptr) m_lineRenderer->ClearLines();
    if (refused) {
        PlaySound(Constants::SfxWrongWord);
        // The bubble keeps the refused word while its tweens play; calling OnSubmitted here as
        // well would cut them short.
        if (m_progress != nullptr) m_progress->OnRejected();
    } else if (m_progress != nullptr) {
        m_progress->OnSubmitted(false);
    }
    // Goes over the whole wheel, not just the joined letters, whose list is already empty; letters
    // that are not connected ignore the call.
    for (WAAssemblerLetter* letter : m_letters) letter->SetConnect(false);
}

std::string WAWordAssembler::GetAssembledText() const {
    std::string text;
    for (const WAAssemblerLetter* letter : m_collidedLetters) text += letter->Letter();
    return text;
}

bool WAWordAssembler::IsJoined(const WAAssemblerLetter* letter) const {
    // Compares letters by address, so two pins with the same character are told apart.
    return std::find(m_collidedLetters.begin(), m_collidedLetters.end(), letter) != m_collidedLetters.end();
}

void WAWordAssembler::Join(WAAssemblerLetter& letter) {
    PlaySound(kSfxConnect);
    letter.SetConnect(true);
    // No check for duplicates is made here: the callers pass only letters that are not joined yet.
    m_collidedLetters.push_back(&letter);
}

void WAWordAssembler::UnjoinLast() {
    // Needs at least one joined letter, which both callers make sure of, since back() on an empty
    // list is undefined.
    m_collidedLetters.back()->SetConnect(false);
    m_collidedLetters.pop_back();
}

void WAWordAssembler::ShowAssembly(bool toFinger) {
    if (m_collidedLetters.empty()) {
        if (m_lineRenderer != nullptr) m_lineRenderer->ClearLines();
        if (m_progress != nullptr) m_progress->OnSubmitted(false);
        return;
    }
    if (m_lineRenderer != nullptr) {
        std::vector<Vector2> points;
        // One more than the letters, for the finger's point.
        points.reserve(m_collidedLetters.size() + 1);
        for (const WAAssemblerLetter* letter : m_collidedLetters) points.push_back(Rects::Pos(letter->Rect()));
        if (toFinger && m_collider != nullptr) points.push_back(Rects::Pos(m_collider->Rect()));
        m_lineRenderer->RenderLine(points, true);
    }
    if (m_progress != nullptr) m_progress->OnChangeText(GetAssembledText());
}

void WAWordAssembler::PlaySound(const char* name) const {
    if (m_sfxManager != nullptr) m_sfxManager->PlaySound(name, 1, 0.0f, false, nullptr);
}

}  // namespace Kestrum::Word::Assembling
