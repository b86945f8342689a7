// The statuses an HTTP answer carries, each with its code as its value: the one type for status
// codes from the parser's refusals up to the request handler's response.
#pragma once

// Listed in the order of the statuses a response could always carry, then those added for the
// server's own refusals and answers.
enum class TLHTTPStatus : int {
  hsUnknown = 0,
  hsOK = 200,
  hsNoContent = 204,
  hsPartialContent = 206,
  hsMovedPermanently = 301,
  hsFound = 302,
  hsNotModified = 304,
  hsBadRequest = 400,
  hsUnauthorized = 401,
  hsForbidden = 403,
  hsNotFound = 404,
  hsPreconditionFailed = 412,
  hsRequestTooLong = 414,
  hsInternalError = 500,
  hsNotImplemented = 501,
  hsNotAllowed = 405,
  hsContinue = 100,
  hsRequestTimeout = 408,
  hsPayloadTooLarge = 413,
  hsMisdirected = 421,
  hsTooManyRequests = 429,
  hsHeadersTooLarge = 431,
  hsUnavailable = 503,
  hsVersionNotSupported = 505,
};

// The numeric code of a status (200, 404 ...); 500 for hsUnknown.
constexpr int HTTPStatusCode(TLHTTPStatus status) {
  return status == TLHTTPStatus::hsUnknown ? 500 : static_cast<int>(status);
}
