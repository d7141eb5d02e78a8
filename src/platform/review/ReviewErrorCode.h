// Outcome of a step of the in-app review flow.
#pragma once

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

const char* ReviewErrorCodeName(ReviewErrorCode code);
