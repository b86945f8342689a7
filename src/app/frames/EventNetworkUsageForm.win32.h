// The network usage event's frame: the interface (listed by its address and description), a
// limit, a number of seconds, the traffic to measure and the average.
#pragma once
#include <string>

#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventNetworkUsage.h"
#include "services/uIPUtils.h"

class TForm_EventNetworkUsage : public TConfigFrame<TZeEventNetworkUsage>, public IPlannerFrameVisibility {
public:
  static constexpr const char* ClassName = "TForm_EventNetworkUsage";
  TForm_EventNetworkUsage();

  // The interface list is filled again with the stored address chosen.
  void LoadFrom(TPlannerItem item) override;
  // Stores the address of the selected line, or the empty text when none is selected.
  void SaveTo(TPlannerItem item) override;
  // Before the frame is shown: lists the interfaces again, keeping the selected one.
  void VisibilityChanged(bool hidden) override;

  TLabel Label_Interface;
  TComboBox CB_Interface;
  TLabel Label_Usage;
  TSpinEdit SpinEdit_Usage;
  TLabel Label_KBps;
  TLabel Label_Duration;
  TSpinEdit SpinEdit_Duration;
  TLabel Label_Seconds;
  TLabel Label_Traffic;
  TRadioGroup Group_Traffic;
  TRadioButton RB_Total, RB_Download, RB_Upload;
  TCheckBox CheckBox_UseAverage;

private:
  // Lists the interfaces and selects the one whose address is wanted (empty: the one selected
  // now), else the first. Leaves everything as it was when the library cannot be loaded.
  void FillInterfaces(std::string wanted = "");
  std::string SelectedMac() const;

  TMibIfRows InterfaceRows;  // line i of the list is row i
  TGrid FGrid{3, 6};
  TBox FTrafficRow{TBox::TDirection::Row, 8};
  TBox FLayout{TBox::TDirection::Column, 4, 8};
};
