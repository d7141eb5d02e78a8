// Result of a saved-game request to the games service.
#pragma once

enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError
};

const char* SavedGameRequestStatusName(SavedGameRequestStatus status);
