// Hints: the short text a tooltip shows while the mouse rests on a control.
#pragma once
#include <string>

class TWnd;

// Gives the control its designed hint (translated as "FORM.COMPONENT.HINT"); the tooltip lives as
// long as the control's top-level window.
void SetHint(TWnd& control, const std::string& designed);
// The hint the control shows, or the empty text.
std::string GetHint(const TWnd& control);
