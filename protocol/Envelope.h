#pragma once
#include <cstddef>

// The reply envelope every reward server answers with, and its codes (server/PROTOCOL.md,
// "Reply envelope").
namespace wire {

// Members.
inline constexpr const char* kCode = "code";
inline constexpr const char* kMessage = "message";
inline constexpr const char* kData = "data";

// Codes.
inline constexpr int kOk = 0;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;  // an admin route without the admin secret
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kPayloadTooLarge = 413;  // body over kMaxBodyBytes, whatever its transfer form
inline constexpr int kUriTooLong = 414;
inline constexpr int kInsufficientCoins = 409;
// An amount that is not a whole number of units, not above 0, or above the limit.
inline constexpr int kBadAmount = 422;
// A credit that would take the balance past its limit (nothing is credited).
inline constexpr int kBalanceLimit = 423;
inline constexpr int kBadSignature = 460;
inline constexpr int kStaleSignature = 461;
// A signed claim sent again while its signature is still fresh (the first answer stands).
inline constexpr int kReplayedSignature = 462;
inline constexpr int kServerError = 500;

// Request limits: a larger body answers 413; the request line and each header line are limited
// to 8 KB by the HTTP library (414 and 400).
inline constexpr std::size_t kMaxBodyBytes = 1 << 20;

}  // namespace wire
