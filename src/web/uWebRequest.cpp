#include "web/uWebRequest.h"

#include "web/uHttpRequestParser.h"
#include "web/uWebText.h"

TWebParameters::TWebParameters(std::string_view queryString) {
  size_t position = 0;
  while (position < queryString.size()) {
    size_t end = queryString.find('&', position);
    if (end == std::string_view::npos) end = queryString.size();
    std::string name, value;
    SplitNameValue(queryString.substr(position, end - position), name, value);
    // Decoded bytes that are no text never reach a page or a command as they are.
    insert_or_assign(ValidUTF8Text(name), ValidUTF8Text(value));
    position = end + 1;
  }
}

// Leaves value as it was when the name is absent, so a caller can preset a default.
bool TWebParameters::TryGetValue(const std::string& name, std::string& value) const {
  auto found = find(name);
  if (found == end()) return false;
  value = found->second;
  return true;
}

std::string TWebRequest::Header(std::string_view name) const { return FindHeader(Headers, name); }

void TWebRequest::SetQueryString(const std::string& queryString) {
  // Setting the same string again keeps the parsed map, and references from GetParameters stay
  // valid; a different string destroys the map they point to.
  if (queryString == FQueryString) return;
  FQueryString = queryString;
  FParameters.reset();
}

const TWebParameters& TWebRequest::GetParameters() {
  if (!FParameters) FParameters = std::make_unique<TWebParameters>(FQueryString);
  return *FParameters;
}
