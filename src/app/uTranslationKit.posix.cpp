#include "app/uTranslationKit.h"

#include "services/uEnvironmentVariableExpander.h"

// The Linux build runs no program of its own: no command line and no locale of interest.
TLanguageSources ProcessLanguageSources() { return {.LangVariable = ReadEnvironmentVariable("LANG")}; }
