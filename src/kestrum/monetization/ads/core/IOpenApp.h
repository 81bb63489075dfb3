// An ad service's source of app-open ads, shown when the app returns to the foreground.
#pragma once

namespace Kestrum::Monetization {

class IOpenApp {
public:
    virtual ~IOpenApp() = default;
    virtual void ShowOpenApp() = 0;
    // Ranks adapters of this kind: the lowest is shown first.
    virtual int Order() const = 0;
    // True for an adapter that watches the app's return to the foreground itself and asks the
    // manager to show; the manager then leaves resuming to it.
    virtual bool HasOwnAppResumeMethod() const = 0;
    virtual void SetHasOwnAppResumeMethod(bool hasOwnAppResumeMethod) = 0;
    // An ad is loaded and still fresh enough to be shown.
    virtual bool IsAdAvailable() const = 0;
};

}  // namespace Kestrum::Monetization
