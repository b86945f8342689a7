/*
 * Builds the upper-cased path of a form's text and asks the installed translator for a
 * replacement, keeping the designed text when the answer is empty. ComponentText filters out
 * unnamed components before passing on to FormText.
 */
#include "ui/FormTexts.h"

#include "lib/SysUtils.h"

namespace {
TFormTextTranslator translator;
}

void SetFormTextTranslator(TFormTextTranslator value) { translator = std::move(value); }

std::string FormTextPath(std::string_view form, std::string_view component, std::string_view property) {
  std::string path(form);
  if (!component.empty()) path.append(".").append(component);
  path.append(".").append(property);
  return UpperCase(path);
}

std::string FormText(std::string_view form, std::string_view component, std::string_view property,
                     std::string_view designed) {
  // Returning here means the translator is not called with an empty form name or an empty designed
  // text.
  if (!translator || designed.empty() || form.empty()) return std::string(designed);
  std::string translated = translator(FormTextPath(form, component, property), designed);
  return translated.empty() ? std::string(designed) : translated;
}

std::string ComponentText(std::string_view form, std::string_view component, std::string_view property,
                          std::string_view designed) {
  if (component.empty()) return std::string(designed);
  return FormText(form, component, property, designed);
}
