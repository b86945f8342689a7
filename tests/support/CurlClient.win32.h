// HTTP requests from a Windows test by the host system's curl, which Wine starts like any other
// program: the answers of a server in this process or another one, reached over loopback.
#pragma once
#include <string>
#include <vector>

struct THttpAnswer {
  int Status = 0;  // 0 when curl gave no answer
  std::string Headers, Body;
};

class TCurlClient {
public:
  TCurlClient();   // a folder of its own under the host's /tmp for curl's output
  ~TCurlClient();  // removes it
  TCurlClient(const TCurlClient&) = delete;
  TCurlClient& operator=(const TCurlClient&) = delete;

  // One request for the URL; options are more of curl's (a method, headers, credentials).
  THttpAnswer Fetch(const std::string& url, const std::vector<std::string>& options = {});

private:
  std::string ReadFile(const std::string& name) const;
  std::string FFolder;  // the host's path, with a trailing "/"
};
