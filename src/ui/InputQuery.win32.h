// A modal prompt for one line of text: a caption, a prompt above the edit, OK and Cancel. Tests
// install a hook that answers in the prompt's place.
#pragma once
#include <functional>
#include <string>

// Says what is wrong with a text, or gives the empty text when OK may take it.
using TInputCheck = std::function<std::string(const std::string& value)>;

// True and the entered text in Value after OK; false and Value unchanged after Cancel. A text
// that Check refuses is not taken: its error is shown and the prompt stays open with it.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value,
                const TInputCheck& check = {});

using TInputQueryHook = std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)>;
// Answers every prompt in its place while installed, as the user would: an answer that Check
// refuses shows its error and the hook is asked again with that text; returns the hook it
// replaces.
TInputQueryHook SetInputQueryHook(TInputQueryHook hook);
