// What the network and hard-disk usage frames do beyond their fields: the interface list and
// the warning about switched-off disk counters, over the scripted tables and registry.
#include <gtest/gtest.h>

#include <memory>

#include "app/frames/EventHardDiskUsageForm.win32.h"
#include "app/frames/EventNetworkUsageForm.win32.h"
#include "FrameControls.win32.h"
#include "support/FakeDialogs.h"
#include "support/FakeUsageSamplers.h"
#include "ui/Application.win32.h"

namespace {

// Ip stands in for the system's network tables and Dialogs for message boxes, so the tests decide
// which interfaces exist and which button is pressed.
class UsageFormsTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    // Rows 7 and 9 share one hardware address on purpose, which makes a search by address
    // ambiguous.
    Ip.Rows = {TFakeIpHelper::Row(3, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}, "Loopback"),
               TFakeIpHelper::Row(7, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, "Wired"),
               TFakeIpHelper::Row(9, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, "Same address")};
    // The first byte of an address is the lowest one: 0x1401A8C0 reads C0, A8, 01, 14, which is
    // 192.168.1.20. Both entries belong to row 7, and the list shows the first; the other rows
    // have none and show "[]".
    Ip.Addresses = {{0x1401A8C0, 7}, {0x1501A8C0, 7}};
  }

  std::unique_ptr<TZeEventNetworkUsage> Network(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventNetworkUsage>();
    event->SetSettingsString(settings);
    return event;
  }
  // Joins the lines with a bar after each, so that one comparison checks texts, order and count.
  std::string Lines(const TComboBox& box) {
    std::string lines;
    for (int i = 0; i < box.Count(); ++i) lines += box.ItemText(i) + "|";
    return lines;
  }

  TFakeIpHelper Ip;
  TFakeDialogs Dialogs;
};

TEST_F(UsageFormsTest, TheInterfaceListChoosesTheStoredAddressOrKeepsTheSelection) {
  TForm_EventNetworkUsage frame;
  const struct {
    const char* Stored;
    int Selected;
    // The address is saved as the selected row spells it, in capitals, and not as the event had
    // stored it.
    const char* Saved;
  } cases[] = {
      {"00-1a-2b-3c-4d-5e", 1, "00-1A-2B-3C-4D-5E"},  // ignoring case, the first of two
      {"00-11-22-33-44-55", 0, "00-11-22-33-44-55"},
      {"AA-BB-CC-DD-EE-FF", 0, "00-11-22-33-44-55"},  // not present: the first line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    auto event = Network(std::string("INTERFACE=") + c.Stored + ";USAGE=5;SECONDS=10;");
    frame.LoadFrom(event.get());
    EXPECT_EQ(Lines(frame.CB_Interface), "[] Loopback|[192.168.1.20] Wired|[] Same address|");
    EXPECT_EQ(frame.CB_Interface.ItemIndex(), c.Selected);
    // Saving into a fresh item shows that the address comes from the list's selection.
    auto saved = Network("");
    frame.SaveTo(saved.get());
    EXPECT_EQ(saved->Config().Interface, c.Saved);
  }
  // An empty address keeps what the last event selected, also across a new show.
  auto chosen = Network("INTERFACE=00-1A-2B-3C-4D-5E;");
  frame.LoadFrom(chosen.get());
  auto empty = Network("INTERFACE=;");
  frame.LoadFrom(empty.get());
  EXPECT_EQ(frame.CB_Interface.ItemIndex(), 1);
  // This call plays a new show of the frame, which must not lose the selected line.
  frame.VisibilityChanged(false);
  EXPECT_EQ(frame.CB_Interface.ItemIndex(), 1);
  EXPECT_TRUE(Dialogs.Shown.empty());

  // With no interfaces left there is no selection, so saving replaces the stored address with an
  // empty one.
  Ip.Rows.clear();
  frame.LoadFrom(chosen.get());
  EXPECT_EQ(frame.CB_Interface.Count(), 0);
  frame.SaveTo(chosen.get());
  EXPECT_EQ(chosen->Config().Interface, "");
}

TEST_F(UsageFormsTest, WithoutTheLibraryTheListStaysAndAWarningIsShownEachTime) {
  Ip.Loadable = false;
  TForm_EventNetworkUsage frame;
  auto event = Network("INTERFACE=00-1A-2B-3C-4D-5E;USAGE=7;");
  frame.LoadFrom(event.get());
  frame.VisibilityChanged(false);
  // Two calls, two warnings: the frame does not remember that it has already warned.
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Not able to load IP Helper library: iphlpapi.dll");
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbOK);
  EXPECT_EQ(frame.CB_Interface.Count(), 0);
  frame.SaveTo(event.get());
  // The address is lost because the list is empty, but the usage of 7 is still saved.
  EXPECT_EQ(event->GetSettingsString(), "INTERFACE=;USAGE=7;SECONDS=0;TRAFFIC=0;USEAVERAGE=False;");
}

TEST_F(UsageFormsTest, TheDiskWarningShowsWhileTheCountersAreOffAndOffersToSwitchThemOn) {
  TFakeSwitchRegistry registry;
  const std::string disk = ServicePerformanceKey("PerfDisk");
  registry.Keys = {PerflibKey, disk};
  // The disk service's own value is set to 1, which is enough for the warning to show; the Perflib
  // key has no such value.
  registry.Values[{disk, DisablePerformanceCountersValue}] = {true, 1};
  TForm_EventHardDiskUsage frame;
  frame.VisibilityChanged(false);
  EXPECT_TRUE(frame.BB_PerfCountersWarning.Visible());

  Dialogs.Answers = {mrNo};
  // The handler is called directly. Answering No must leave the registry alone.
  frame.BB_PerfCountersWarning.OnClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbYes | mbNo | mbCancel);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Performance counters that are required for this event to work are currently disabled!\r\n\r\n"
            "Enable performance counters?\r\n\r\n"
            "* You may need administrative permissions for this operation!\r\n"
            "* A reboot may be required for changes to take effect!");
  EXPECT_TRUE(registry.Writes.empty());

  Dialogs.Answers = {mrYes};
  frame.BB_PerfCountersWarning.OnClick();
  // Yes writes to both keys, the disk service first, although only that one held the value.
  EXPECT_EQ(registry.Writes, (std::vector<std::string>{disk, PerflibKey}));
  EXPECT_TRUE(frame.BB_PerfCountersWarning.Visible());  // until the next show tests again
  // The fake registry has taken the writes, so the new test finds the counters on and hides the
  // warning.
  frame.VisibilityChanged(false);
  EXPECT_FALSE(frame.BB_PerfCountersWarning.Visible());
}

}  // namespace
