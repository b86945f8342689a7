// The template engine: parsing any text, rendering what parsed against a view of a few values and
// nested lists, and the debug dumps. A text without "{{" renders as itself, and a second render
// gives the same page.
#include "FuzzCheck.h"
#include "web/uTemplates.h"

namespace {

void FillView(TTemplateView& view, int depth) {
  view.SetValue("a", true);
  view.SetValue("b", false);
  view.SetValue("c", "<text & more>");
  view.SetValue("n", 0);
  if (depth == 0) return;
  view.AddChildList("E");
  for (int i = 0; i < 2; ++i) FillView(view.AddChild("L"), depth - 1);
}

const TTemplateView& SampleView() {
  static TTemplateView view = [] {
    TTemplateView made;
    FillView(made, 2);
    made.SetValueHook([](const std::string&, TTemplateValue& value) {
      if (value.IsText()) value = "[" + value.AsText() + "]";
    });
    return made;
  }();
  return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = FuzzText(data, size);
  TTemplate parsed;
  try {
    parsed.Parse(text);
  } catch (const ETemplateError&) { return 0; }
  parsed.ToString();
  try {
    std::string page = parsed.Render(SampleView());
    if (text.find("{{") == std::string_view::npos) FUZZ_CHECK(page == text);
    FUZZ_CHECK(parsed.Render(SampleView()) == page);  // rendering changes neither tree nor view
  } catch (const ETemplateError&) {}
  return 0;
}
