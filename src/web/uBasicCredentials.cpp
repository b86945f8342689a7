#include "web/uBasicCredentials.h"

bool DecodeBasicCredentials(std::string_view, std::string& username, std::string& password) {
  username.clear();
  password.clear();
  return false;
}
