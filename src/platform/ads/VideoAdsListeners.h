// What the video-ad service reports back: the outcomes of initialising, loading and showing, and
// the listener roles that receive them. Reports may arrive on the service's own thread.
#pragma once

#include <string>

namespace Platform {

enum class VideoAdsInitializationError { InternalError, InvalidArgument, AdBlockerDetected };
enum class VideoAdsLoadError { Initializing, NotInitialized, NoFill, InvalidArgument, Timeout, InternalError };
enum class VideoAdsShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError };
// How a shown video ended. Failed: the outcome could not be determined (the view went away
// before the video ended or was skipped).
enum class VideoAdsShowCompletionState { Completed, Skipped, Failed };

// Names of the values as written in log lines ("NotReady").
const char* ToString(VideoAdsInitializationError error);
const char* ToString(VideoAdsLoadError error);
const char* ToString(VideoAdsShowError error);
const char* ToString(VideoAdsShowCompletionState state);

class IVideoAdsInitializationListener {
public:
    virtual ~IVideoAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VideoAdsInitializationError error, const std::string& message) = 0;
};

class IVideoAdsLoadListener {
public:
    virtual ~IVideoAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, VideoAdsLoadError error, const std::string& message) = 0;
};

class IVideoAdsShowListener {
public:
    virtual ~IVideoAdsShowListener() = default;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, VideoAdsShowCompletionState state) = 0;
    virtual void OnShowFailure(const std::string& placementId, VideoAdsShowError error, const std::string& message) = 0;
};

}  // namespace Platform
