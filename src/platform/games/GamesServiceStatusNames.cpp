// Names of the games service's status values, as they appear in log lines.
#include "platform/games/SavedGameRequestStatus.h"
#include "platform/games/SignInStatus.h"

// Both functions turn an enumerator into a string literal, which the caller can keep without
// freeing. Neither switch has a default, so compilers can warn when a new enumerator lacks a name.
const char* SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::InternalError:
        return "InternalError";
    case SignInStatus::Canceled:
        return "Canceled";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

const char* SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
    case SavedGameRequestStatus::Success:
        return "Success";
    case SavedGameRequestStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameRequestStatus::InternalError:
        return "InternalError";
    case SavedGameRequestStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError:
        return "BadInputError";
    }
    return "Unknown";
}
