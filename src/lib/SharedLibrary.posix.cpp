/*
 * Wraps a dlopen handle; a failed load leaves it null, which the destructor and Symbol check
 * before using it.
 */
#include "lib/SharedLibrary.h"

#include <dlfcn.h>

TSharedLibrary::TSharedLibrary(const std::string& fileName) {
  FHandle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

TSharedLibrary::~TSharedLibrary() {
  if (FHandle) dlclose(FHandle);
}

void* TSharedLibrary::Symbol(const char* name) const { return FHandle ? dlsym(FHandle, name) : nullptr; }
