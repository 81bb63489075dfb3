// The day's streak on the level-complete screen of a daily puzzle: "3 days in a row", a star for
// each day of the streak's last week, and what the day paid. Hidden on the levels' endings.
#pragma once

#include <vector>

#include "kestrum/generics/IObserver.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWDailyStreak : public Platform::ComponentOf<GWDailyStreak>,
                      public Kestrum::Word::Assembling::IGameObject,
                      public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::EndingEv> {
public:
    static constexpr int kWeek = 7;  // stars in the row

    GWDailyStreak() = default;
    GWDailyStreak(const GWDailyStreak& other)
        : IObserver<void>(other), ComponentOf(other), IGameObject(other),
          IObserver<Kestrum::Word::Assembling::EndingEv>(other), m_title(other.m_title), m_caption(other.m_caption),
          m_stars(other.m_stars) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_title);
        map.Remap(m_caption);
        map.RemapAll(m_stars);
    }

    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Shows only for the day's puzzle.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;
    // The day's puzzle is complete: the streak and the payment as the daily state recorded them.
    void ReceiveMessage(Kestrum::Word::Assembling::EndingEv ev) override;

    // The streak's line, e.g. "3 days in a row".
    static std::string StreakLine(int streak);

    // Scene data.
    Platform::Text* m_title = nullptr;
    Platform::Text* m_caption = nullptr;
    std::vector<Platform::Image*> m_stars;  // kWeek of them, left to right

private:
    Kestrum::Word::Assembling::WADailyPersister* m_daily = nullptr;
    bool m_isDaily = false;
};

}  // namespace Glimora::Word
