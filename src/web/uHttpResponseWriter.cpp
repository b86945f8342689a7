/*
 * Builds the text of HTTP/1.1 answers: the status line with its headers, and a small HTML page for
 * an error. The head writer draws on the phrase table, the date formatter and the no-body rule,
 * and the error page takes its title from the same table, so page and status line agree. No state
 * is kept; the current time is passed in.
 */
#include "web/uHttpResponseWriter.h"

#include "lib/SysUtils.h"

const char* HttpReasonPhrase(TLHTTPStatus status) {
  switch (HTTPStatusCode(status)) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 421:
      return "Misdirected Request";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Unknown";
  }
}

std::string HttpDate(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Rounds down, not towards zero, so the time of day stays non-negative even before 1970.
  auto days = floor<std::chrono::days>(time);
  year_month_day date{days};
  hh_mm_ss clock{floor<seconds>(time - days)};
  static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Weekdays count from Sunday as 0, months from 1, hence the "- 1". 86400 seconds after the epoch
  // gives "Fri, 02 Jan 1970 00:00:00 GMT".
  return Format("%s, %.2u %s %d %.2d:%.2d:%.2d GMT",
                {kWeekdays[weekday{days}.c_encoding()], static_cast<unsigned>(date.day()),
                 kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()),
                 static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                 static_cast<int>(clock.seconds().count())});
}

// These answers end at the head's blank line, whatever their headers say.
bool StatusHasNoBody(TLHTTPStatus status) {
  int code = HTTPStatusCode(status);
  return code < 200 || code == 204 || code == 304;
}

std::string WriteResponseHead(const THttpResponseHead& head, std::chrono::system_clock::time_point now) {
  std::string text = Format("HTTP/1.1 %d %s\r\nDate: %s\r\n",
                            {HTTPStatusCode(head.Status), HttpReasonPhrase(head.Status), HttpDate(now)});
  if (!head.ServerSoftware.empty()) text += "Server: " + head.ServerSoftware + "\r\n";
  if (!head.ContentType.empty()) text += "Content-Type: " + head.ContentType + "\r\n";
  // A length of 0 is written too: on a kept connection the client finds the answer's end by it.
  if (!StatusHasNoBody(head.Status)) text += "Content-Length: " + std::to_string(head.ContentLength) + "\r\n";
  text += head.KeepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  // Inserted verbatim, so each extra header must bring its own CR LF; otherwise the next line
  // would merely end that header and leave the head open.
  text += head.ExtraHeaders;
  text += "\r\n";
  return text;
}

std::string HttpErrorPage(TLHTTPStatus status) {
  std::string title = Format("%d %s", {HTTPStatusCode(status), HttpReasonPhrase(status)});
  return "<!DOCTYPE html>\n<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>\n";
}
