#include "app/frames/EventNetworkUsageForm.win32.h"

#include "lib/Dialogs.h"
#include "lib/SysUtils.h"

TForm_EventNetworkUsage::TForm_EventNetworkUsage() : TConfigFrame(ClassName) {
  Label_Interface.Create({.Parent = this, .Name = "Label_Interface", .Caption = "Network Interface:"});
  CB_Interface.Create({.Parent = this, .Name = "CB_Interface"});
  Label_Usage.Create({.Parent = this, .Name = "Label_Usage", .Caption = "Usage goes below:"});
  SpinEdit_Usage.Create({.Parent = this, .Name = "SpinEdit_Usage", .MinValue = 1, .MaxValue = 999999, .Value = 5});
  Label_KBps.Create({.Parent = this, .Name = "Label_KBps", .Caption = "(KB/s)"});
  Label_Duration.Create({.Parent = this, .Name = "Label_Duration", .Caption = "For the duration of:"});
  SpinEdit_Duration.Create(
      {.Parent = this, .Name = "SpinEdit_Duration", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  Label_Traffic.Create({.Parent = this, .Name = "Label_Traffic", .Caption = "Traffic:"});
  RB_Total.Create({.Parent = this, .Group = &Group_Traffic, .Name = "RB_Total", .Caption = "Total", .Checked = true});
  RB_Download.Create({.Parent = this, .Group = &Group_Traffic, .Name = "RB_Download", .Caption = "Download"});
  RB_Upload.Create({.Parent = this, .Group = &Group_Traffic, .Name = "RB_Upload", .Caption = "Upload"});
  CheckBox_UseAverage.Create({.Parent = this, .Name = "CheckBox_UseAverage", .Caption = "Use an average measurement"});
  FGrid.Add(Label_Usage, 0, 0).Add(SpinEdit_Usage, 0, 1).Add(Label_KBps, 0, 2);
  FGrid.Add(Label_Duration, 1, 0).Add(SpinEdit_Duration, 1, 1).Add(Label_Seconds, 1, 2);
  FTrafficRow.Add(Label_Traffic, {.Align = TAlign::Center}).Add(RB_Total).Add(RB_Download).Add(RB_Upload);
  FLayout.Add(Label_Interface).Add(CB_Interface);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).Add(FTrafficRow, {.Align = TAlign::Start}).Add(CheckBox_UseAverage);
  FLayout.AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Usage, SpinEdit_Usage);
  Fields.Add(&TConfig::Seconds, SpinEdit_Duration);
  Fields.Add(&TConfig::Traffic, Group_Traffic,
             {TNetworkTraffic::ntTotal, TNetworkTraffic::ntDownload, TNetworkTraffic::ntUpload}, 0);
  Fields.Add(&TConfig::UseAverage, CheckBox_UseAverage);
}

void TForm_EventNetworkUsage::LoadFrom(TPlannerItem item) {
  // The base fills the bound controls; the interface has no binding and is selected afterwards by
  // its stored MAC.
  TConfigFrame::LoadFrom(item);
  auto* event = dynamic_cast<TZeEventNetworkUsage*>(std::get<TZeEventObject*>(item));
  FillInterfaces(event->Config().Interface);
}

void TForm_EventNetworkUsage::SaveTo(TPlannerItem item) {
  TConfigFrame::SaveTo(item);
  // The base has checked the class.
  auto* event = dynamic_cast<TZeEventNetworkUsage*>(std::get<TZeEventObject*>(item));
  // The config is taken after the base has saved, so it already holds the bound values. Only
  // Interface is replaced in the copy before the whole config is set again; starting from an older
  // copy would undo the base's work.
  TConfig config = event->Config();
  config.Interface = SelectedMac();
  event->SetConfig(config);
}

void TForm_EventNetworkUsage::VisibilityChanged(bool hidden) {
  // Adapters may have come or gone while the frame was hidden, so the list is read anew before it
  // is seen.
  if (!hidden) FillInterfaces();
}

std::string TForm_EventNetworkUsage::SelectedMac() const {
  int index = CB_Interface.ItemIndex();
  // The index is checked against both ends: it is -1 when nothing is selected, and no row exists
  // before the first fill. In either case the result is an empty string.
  return index >= 0 && index < static_cast<int>(InterfaceRows.size()) ? GetInterfaceMac(InterfaceRows[index]) : "";
}

void TForm_EventNetworkUsage::FillInterfaces(std::string wanted) {
  if (!IpHelperLibraryLoaded() && !LoadIpHelperLibrary()) {
    MessageDlg("Not able to load IP Helper library: iphlpapi.dll", TMsgDlgType::mtWarning, mbOK);
    return;
  }
  if (wanted.empty()) wanted = SelectedMac();
  CB_Interface.Clear();
  GetInterfaceRows(InterfaceRows);
  int chosen = -1;
  for (const TMibIfRow& row : InterfaceRows) {
    int line = CB_Interface.Add(Format("[%s] %s", {GetInterfaceIPAddress(row.Index), GetInterfaceDescription(row)}));
    if (chosen < 0 && !wanted.empty() && SameText(GetInterfaceMac(row), wanted)) chosen = line;
  }
  if (chosen >= 0) CB_Interface.SetItemIndex(chosen);
  else if (CB_Interface.Count() > 0) CB_Interface.SetItemIndex(0);
}
