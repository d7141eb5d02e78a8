// Names of the review flow's error codes, as they appear in log lines.
#include "platform/review/ReviewErrorCode.h"

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    }
    return "Unknown";
}
