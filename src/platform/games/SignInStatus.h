// Result of a sign-in to the games service.
#pragma once

enum class SignInStatus { Success, InternalError, Canceled };

const char* SignInStatusName(SignInStatus status);
