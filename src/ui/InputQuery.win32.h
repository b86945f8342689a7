// A modal prompt for one line of text: a caption, a prompt above the edit, OK and Cancel. Tests
// install a hook that answers in the prompt's place.
#pragma once
#include <functional>
#include <string>

// True and the entered text in Value after OK; false and Value unchanged after Cancel.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

using TInputQueryHook = std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)>;
// Answers every prompt in its place while installed; returns the hook it replaces.
TInputQueryHook SetInputQueryHook(TInputQueryHook hook);
