#include "support/CurlClient.win32.h"

#include <fstream>
#include <sstream>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "support/HelperPrograms.h"

namespace {

constexpr const char* kFiles[] = {"body", "headers", "status"};

std::wstring WindowsPath(const std::string& hostPath) { return Widen("Z:" + hostPath); }

}  // namespace

TCurlClient::TCurlClient() {
  static int count = 0;
  FFolder = "/tmp/zentrio-curl-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count) + "/";
  CreateDirectoryW(WindowsPath(FFolder).c_str(), nullptr);
}

TCurlClient::~TCurlClient() {
  for (const char* name : kFiles) DeleteFileW(WindowsPath(FFolder + name).c_str());
  RemoveDirectoryW(WindowsPath(FFolder).c_str());
}

// Wine starts a program of the host without a handle to wait on, so the shell around curl writes
// the status last, under its final name only once curl has ended.
THttpAnswer TCurlClient::Fetch(const std::string& url, const std::vector<std::string>& options) {
  std::wstring status = WindowsPath(FFolder + "status");
  DeleteFileW(status.c_str());
  std::vector<std::string> arguments = {"-c",
                                        "out=$1; shift; curl \"$@\" > \"$out.tmp\"; mv \"$out.tmp\" \"$out\"",
                                        "sh",
                                        FFolder + "status",
                                        "-s",
                                        "--max-time",
                                        "60",
                                        "-o",
                                        FFolder + "body",
                                        "-D",
                                        FFolder + "headers",
                                        "-w",
                                        "%{http_code}"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(url);
  arguments.insert(arguments.begin(), "Z:\\bin\\sh");
  // A helper starts it: see tests/helpers/start_host_program.cpp for why not this process.
  RunExecutable(HelperProgramPath("start_host_program"), "", arguments, true);
  for (int i = 0; i < 1400 && GetFileAttributesW(status.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
  THttpAnswer answer;
  std::string code = ReadFile("status");
  answer.Status = code.empty() ? 0 : std::stoi(code);
  if (answer.Status) {
    answer.Headers = ReadFile("headers");
    answer.Body = ReadFile("body");
  }
  return answer;
}

std::string TCurlClient::ReadFile(const std::string& name) const {
  std::ifstream file(WindowsPath(FFolder + name).c_str(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
