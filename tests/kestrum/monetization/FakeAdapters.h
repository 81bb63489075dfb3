// Ad adapters for tests: each answers show requests as told and writes what it was asked to a
// shared journal, so the order in which the managers ask them can be read back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/monetization/ads/core/IInterstitial.h"
#include "kestrum/monetization/ads/core/IOpenApp.h"
#include "kestrum/monetization/ads/core/IReward.h"

namespace TestSupport {

using AdJournal = std::vector<std::string>;

// The answer is fixed in advance, and a refused request is written to the journal like a granted
// one, so a test can see which adapters a manager passed over.
class FakeInterstitial : public Kestrum::Monetization::IInterstitial {
public:
    FakeInterstitial(std::string name_, int order_, bool answer_, std::shared_ptr<AdJournal> journal_)
        : name(std::move(name_)), order(order_), answer(answer_), journal(std::move(journal_)) {}
    int Order() const override { return order; }
    // The name goes in before onShow runs, so entries made by the hook follow it. The answer is
    // read last, which lets the hook change it for this very request.
    bool ShowInterstitial() override {
        journal->push_back(name);
        if (onShow) onShow();
        return answer;
    }

    std::string name;
    int order;
    bool answer;
    std::shared_ptr<AdJournal> journal;
    // Empty by default. A test sets it to act from inside the show call, for example to call back
    // into the manager.
    std::function<void()> onShow;
};

class FakeReward : public Kestrum::Monetization::IReward {
public:
    FakeReward(std::string name_, int order_, bool answer_, std::shared_ptr<AdJournal> journal_)
        : name(std::move(name_)), order(order_), answer(answer_), journal(std::move(journal_)) {}
    int Order() const override { return order; }
    // The listener is kept even when the answer is false, and a later request replaces it. It is a
    // borrowed pointer, so whoever reports a reward through it later must know that its object
    // still lives.
    bool ShowReward(Kestrum::Monetization::IRewardAdListener* listener_) override {
        journal->push_back(name);
        listener = listener_;
        // A service whose video ends at once reports the reward from inside the show call.
        if (answer && rewardsAtOnce && listener != nullptr) listener->OnRewarded();
        return answer;
    }
    bool IsRewardReady() const override { return answer; }

    std::string name;
    int order;
    bool answer;
    std::shared_ptr<AdJournal> journal;
    // Takes effect only together with a true answer and a listener that is not null.
    bool rewardsAtOnce = false;
    Kestrum::Monetization::IRewardAdListener* listener = nullptr;
};

class FakeOpenApp : public Kestrum::Monetization::IOpenApp {
public:
    FakeOpenApp(std::string name_, int order_, bool available_, std::shared_ptr<AdJournal> journal_)
        : name(std::move(name_)), order(order_), available(available_), journal(std::move(journal_)) {}
    // Writes the name whatever the available flag says; the show call has no answer, so
    // availability has to be asked for separately.
    void ShowOpenApp() override { journal->push_back(name); }
    int Order() const override { return order; }
    bool HasOwnAppResumeMethod() const override { return ownResume; }
    void SetHasOwnAppResumeMethod(bool ownResume_) override { ownResume = ownResume_; }
    bool IsAdAvailable() const override { return available; }

    std::string name;
    int order;
    bool available;
    std::shared_ptr<AdJournal> journal;
    bool ownResume = false;
};

// Makes a new empty journal per call; adapters whose order is to be compared must be given the
// same one.
inline std::shared_ptr<AdJournal> NewAdJournal() { return std::make_shared<AdJournal>(); }

}  // namespace TestSupport
