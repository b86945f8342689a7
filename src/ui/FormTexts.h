// The one place through which every designed text of a form reaches the screen, so that a
// translation can replace it. A text is addressed by the upper-cased path
// "FORMNAME.COMPONENTNAME.PROPERTY" ("TFORM_MESSAGE.BB_CONTINUE.CAPTION"); a form's own
// properties leave the component out ("TFORM_MESSAGE.CAPTION").
#pragma once
#include <functional>
#include <string>
#include <string_view>

// Returns the replacement of a designed text, or the empty text to keep it.
using TFormTextTranslator = std::function<std::string(std::string_view path, std::string_view designed)>;
// Installed once at start-up, before the first form is created.
void SetFormTextTranslator(TFormTextTranslator translator);

std::string FormTextPath(std::string_view form, std::string_view component, std::string_view property);
// The text to show for a designed text. Components without a name (items made at run time) and
// empty texts are never translated.
std::string FormText(std::string_view form, std::string_view component, std::string_view property,
                     std::string_view designed);
// The text of a component of a form: as FormText, except that a component without a name keeps
// its designed text (it would otherwise take the form's own text of that property).
std::string ComponentText(std::string_view form, std::string_view component, std::string_view property,
                          std::string_view designed);
