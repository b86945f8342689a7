// The media-player event's frame: how often to ask the player.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventWinampStops.h"

class TForm_EventWinampStops : public TConfigFrame<TZeEventWinampStops> {
public:
  static constexpr const char* ClassName = "TForm_EventWinampStops";
  TForm_EventWinampStops();

  TLabel Label_CheckInterval;
  TSpinEdit SpinEdit_CheckInterval;
  TLabel Label_Seconds;

private:
  TGrid FGrid{3, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
