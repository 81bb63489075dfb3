/*
 * Turns the video-ad service's result enums into fixed text, with one overload per enum. Each
 * returns a pointer to a string literal, so the caller may keep it for good and must not free it.
 * Values that share a name, such as InternalError, give the same text, so a log line needs its own
 * context to tell them apart.
 */
#include "platform/ads/VideoAdsListeners.h"

namespace Platform {

const char* ToString(VideoAdsInitializationError error) {
    switch (error) {
        case VideoAdsInitializationError::InternalError: return "InternalError";
        case VideoAdsInitializationError::InvalidArgument: return "InvalidArgument";
        case VideoAdsInitializationError::AdBlockerDetected: return "AdBlockerDetected";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default label, which lets compilers warn when a new enumerator lacks its case.
    return "Unknown";
}

const char* ToString(VideoAdsLoadError error) {
    switch (error) {
        case VideoAdsLoadError::Initializing: return "Initializing";
        case VideoAdsLoadError::NotInitialized: return "NotInitialized";
        case VideoAdsLoadError::NoFill: return "NoFill";
        case VideoAdsLoadError::InvalidArgument: return "InvalidArgument";
        case VideoAdsLoadError::Timeout: return "Timeout";
        case VideoAdsLoadError::InternalError: return "InternalError";
    }
    return "Unknown";
}

const char* ToString(VideoAdsShowError error) {
    switch (error) {
        case VideoAdsShowError::NotInitialized: return "NotInitialized";
        case VideoAdsShowError::NotReady: return "NotReady";
        case VideoAdsShowError::VideoPlayerError: return "VideoPlayerError";
        case VideoAdsShowError::InvalidArgument: return "InvalidArgument";
        case VideoAdsShowError::NoConnection: return "NoConnection";
        case VideoAdsShowError::AlreadyShowing: return "AlreadyShowing";
        case VideoAdsShowError::InternalError: return "InternalError";
    }
    return "Unknown";
}

const char* ToString(VideoAdsShowCompletionState state) {
    switch (state) {
        case VideoAdsShowCompletionState::Completed: return "Completed";
        case VideoAdsShowCompletionState::Skipped: return "Skipped";
        case VideoAdsShowCompletionState::Failed: return "Failed";
    }
    return "Unknown";
}

}  // namespace Platform
