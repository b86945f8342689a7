#include "app/frames/uPlannerFrameList.win32.h"

#include "app/frames/ActionCloseWindowsForm.win32.h"
#include "app/frames/ActionHibernateForm.win32.h"
#include "app/frames/ActionKillProcessForm.win32.h"
#include "app/frames/ActionLogoffForm.win32.h"
#include "app/frames/ActionMessageForm.win32.h"
#include "app/frames/ActionMonitorForm.win32.h"
#include "app/frames/ActionOpenFileForm.win32.h"
#include "app/frames/ActionPlaySoundForm.win32.h"
#include "app/frames/ActionRebootForm.win32.h"
#include "app/frames/ActionRunPresetForm.win32.h"
#include "app/frames/ActionRunProgramForm.win32.h"
#include "app/frames/ActionScreenSaverForm.win32.h"
#include "app/frames/ActionScreenshotForm.win32.h"
#include "app/frames/ActionShutdownForm.win32.h"
#include "app/frames/ActionSleepForm.win32.h"
#include "app/frames/ActionUtilitiesForm.win32.h"
#include "app/frames/ActionVolumeForm.win32.h"
#include "app/frames/EventBatteryForm.win32.h"
#include "app/frames/EventCPUUsageForm.win32.h"
#include "app/frames/EventCountdownForm.win32.h"
#include "app/frames/EventFileSizeForm.win32.h"
#include "app/frames/EventFullScreenForm.win32.h"
#include "app/frames/EventHardDiskUsageForm.win32.h"
#include "app/frames/EventLidForm.win32.h"
#include "app/frames/EventNetworkUsageForm.win32.h"
#include "app/frames/EventOnTimeForm.win32.h"
#include "app/frames/EventPingStopsForm.win32.h"
#include "app/frames/EventPortForm.win32.h"
#include "app/frames/EventProcessForm.win32.h"
#include "app/frames/EventProgramOutputForm.win32.h"
#include "app/frames/EventUserInactiveForm.win32.h"
#include "app/frames/EventWeeklyForm.win32.h"
#include "app/frames/EventWinampStopsForm.win32.h"
#include "app/frames/EventWindowForm.win32.h"

namespace {

// Runs EndUpdate when the bracketed work ends, also by an exception.
class TUpdateBracket {
public:
  explicit TUpdateBracket(TPlannerFrameList& list) : FList(list) { FList.BeginUpdate(); }
  // OnChange can run inside this destructor, so its handler must not let an exception out.
  ~TUpdateBracket() { FList.EndUpdate(); }
  // A copy would call EndUpdate a second time for one BeginUpdate.
  TUpdateBracket(const TUpdateBracket&) = delete;
  TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
  TPlannerFrameList& FList;
};

}  // namespace

// typeid is applied to the object, not the pointer, because the variant's pointer types tell only
// an event from an action. The pointer must not be null: typeid raises std::bad_typeid then.
const std::type_info& ItemClass(const TPlannerItem& item) {
  return std::visit([](auto* object) -> const std::type_info& { return typeid(*object); }, item);
}

// OnChange can still run from here when a frame is on show; the members are destroyed only after
// this body.
TPlannerFrameList::~TPlannerFrameList() { Clear(); }

void TPlannerFrameList::Clear() {
  // Has to come first: hiding calls into the frame and resets FCurrent, which would otherwise
  // point to a freed frame.
  HideCurrent();
  for (TSlot& slot : FSlots) slot.Frame.reset();
}

// Growing FSlots moves the slots but not the frames, which live on the heap, so FCurrent and
// pointers from FindFrame stay valid.
void TPlannerFrameList::Add(const TPlannerFrameClass& frameClass) { FSlots.push_back({frameClass, nullptr}); }

std::vector<std::string> TPlannerFrameList::ClassNames() const {
  std::vector<std::string> names;
  for (const TSlot& slot : FSlots) names.push_back(slot.Class.ClassName);
  return names;
}

int TPlannerFrameList::FrameCount() const {
  int count = 0;
  for (const TSlot& slot : FSlots) count += slot.Frame != nullptr;
  return count;
}

// The slot is still empty while OnFrameCreated runs, so the hook must not look up the same item
// class in this list: that would start making another frame.
TFrame& TPlannerFrameList::Build(TSlot& slot) {
  if (!slot.Frame) {
    // Declared before the frame, so it spans both the making and the hook, and ends last when
    // either throws.
    TLayoutHold hold;
    std::unique_ptr<TFrame> frame = slot.Class.Create();
    // Kept only once the hook is through, so a failed load leaves no half-made frame behind.
    if (OnFrameCreated) OnFrameCreated(*frame);
    slot.Frame = std::move(frame);
  }
  return *slot.Frame;
}

// The classes are compared exactly, so a frame for a base class does not serve a derived item.
// Slots that name another class are passed over without making their frame. A slot with a null
// ObjectClass has its frame made just to be asked, and keeps it even when the answer does not
// match.
TFrame* TPlannerFrameList::FindFrame(const std::type_info& itemClass) {
  for (TSlot& slot : FSlots) {
    // A class that does not name its item class statically is asked through its frame.
    if (slot.Class.ObjectClass && *slot.Class.ObjectClass != itemClass) continue;
    TFrame& frame = Build(slot);
    auto* planner = dynamic_cast<IPlannerFrame*>(&frame);
    // Also checked when ObjectClass matched: a frame whose GetObjectClass disagrees with its
    // TObjectClass is not found.
    if (planner && planner->GetObjectClass() == itemClass) return &frame;
  }
  return nullptr;
}

bool TPlannerFrameList::ShowFrameFor(TPlannerItem item, TWnd& host) {
  // Looked up before anything is hidden, so an exception while making the frame leaves the current
  // one on show.
  TFrame* frame = FindFrame(ItemClass(item));
  if (!frame) {
    HideCurrent();
    return false;
  }
  ShowFrame(*frame, host);
  return true;
}

void TPlannerFrameList::ShowFrame(TFrame& frame, TWnd& host) {
  // Keeps the change to one OnChange: the count goes to 1 here, to 2 and back to 1 while HideFrame
  // runs, and to 0 at the end.
  TUpdateBracket update(*this);
  HideCurrent();
  // Frames refresh what they list here, before they can be seen.
  if (auto* visibility = dynamic_cast<IPlannerFrameVisibility*>(&frame)) visibility->VisibilityChanged(false);
  // Set before the frame gets its host, so HideCurrent can still take the frame out if SetHost
  // throws.
  FCurrent = &frame;
  frame.SetHost(&host);
}

// The frame is told while it still has its host. FCurrent changes only if it was this frame, and
// before the bracket ends, so OnChange already sees the new state.
void TPlannerFrameList::HideFrame(TFrame& frame) {
  TUpdateBracket update(*this);
  if (auto* visibility = dynamic_cast<IPlannerFrameVisibility*>(&frame)) visibility->VisibilityChanged(true);
  frame.SetHost(nullptr);
  if (FCurrent == &frame) FCurrent = nullptr;
}

// Without a current frame nothing happens and OnChange does not run.
void TPlannerFrameList::HideCurrent() {
  if (FCurrent) HideFrame(*FCurrent);
}

// The cast of a null pointer gives null, so an item without a frame and a frame without settings
// end alike.
IPlannerFrameSettings* TPlannerFrameList::SettingsOf(TPlannerItem item) {
  return dynamic_cast<IPlannerFrameSettings*>(FindFrame(ItemClass(item)));
}

void TPlannerFrameList::LoadFrom(TPlannerItem item) {
  if (IPlannerFrameSettings* settings = SettingsOf(item)) settings->LoadFrom(item);
}

// All items of one class share a frame, so it holds the values of the item loaded last. Save an
// item before loading the next of its class; a frame that was never loaded would write its initial
// values.
void TPlannerFrameList::SaveTo(TPlannerItem item) {
  if (IPlannerFrameSettings* settings = SettingsOf(item)) settings->SaveTo(item);
}

void TPlannerFrameList::DropFiles(const std::vector<std::string>& fileNames) {
  if (auto* drop = dynamic_cast<IPlannerFrameDropFiles*>(FCurrent)) drop->DropFiles(fileNames);
}

bool TPlannerFrameList::CanDropFiles() const { return dynamic_cast<IPlannerFrameDropFiles*>(FCurrent) != nullptr; }

// Needs a BeginUpdate before it: an extra call takes the count from 0 to -1, and the next simple
// pair would end at -1 without OnChange.
void TPlannerFrameList::EndUpdate() {
  if (--FUpdateCount == 0 && OnChange) OnChange(*this);
}

void TPlannerFrameClassList::Register(const TPlannerFrameClass& frameClass) {
  if (!frameClass.IsPlannerFrame)
    throw EPlannerFrame(Format("Frame class \"%s\" is not compatible.", {frameClass.ClassName}));
  for (const TPlannerFrameClass& other : FClasses)
    if (frameClass.ObjectClass && other.ObjectClass && *frameClass.ObjectClass == *other.ObjectClass)
      throw EPlannerFrame(
          Format("Frame class \"%s\" edits the items of \"%s\".", {frameClass.ClassName, other.ClassName}));
  FClasses.push_back(frameClass);
}

// The list gets copies of the classes, so it outlives this object, as BuildFrameList needs with
// its local one.
std::unique_ptr<TPlannerFrameList> TPlannerFrameClassList::CreateFrameList() const {
  auto list = std::make_unique<TPlannerFrameList>();
  for (const TPlannerFrameClass& frameClass : FClasses) list->Add(frameClass);
  return list;
}

// One line per type with settings, in any order.
void RegisterActionFrames(TPlannerFrameClassList& classes) {
  classes.Register(SettingsFrameClass<TForm_ActionCloseWindow>());
  classes.Register(SettingsFrameClass<TForm_ActionHibernate>());
  classes.Register(SettingsFrameClass<TForm_ActionKillProcess>());
  classes.Register(SettingsFrameClass<TForm_ActionLogoff>());
  classes.Register(SettingsFrameClass<TForm_ActionMessage>());
  classes.Register(SettingsFrameClass<TForm_ActionMonitor>());
  classes.Register(SettingsFrameClass<TForm_ActionOpenFile>());
  classes.Register(SettingsFrameClass<TForm_ActionPlaySound>());
  classes.Register(SettingsFrameClass<TForm_ActionReboot>());
  classes.Register(SettingsFrameClass<TForm_ActionRunPreset>());
  classes.Register(SettingsFrameClass<TForm_ActionRunProgram>());
  classes.Register(SettingsFrameClass<TForm_ActionScreenSaver>());
  classes.Register(SettingsFrameClass<TForm_ActionScreenshot>());
  classes.Register(SettingsFrameClass<TForm_ActionShutdown>());
  classes.Register(SettingsFrameClass<TForm_ActionSleep>());
  classes.Register(SettingsFrameClass<TForm_ActionUtilities>());
  classes.Register(SettingsFrameClass<TForm_ActionVolume>());
}

void RegisterEventFrames(TPlannerFrameClassList& classes) {
  classes.Register(SettingsFrameClass<TForm_EventBattery>());
  classes.Register(SettingsFrameClass<TForm_EventCountdown>());
  classes.Register(SettingsFrameClass<TForm_EventCPUUsage>());
  classes.Register(SettingsFrameClass<TForm_EventFileSize>());
  classes.Register(SettingsFrameClass<TForm_EventHardDiskUsage>());
  classes.Register(SettingsFrameClass<TForm_EventLid>());
  classes.Register(SettingsFrameClass<TForm_EventNetworkUsage>());
  classes.Register(SettingsFrameClass<TForm_EventOnTime>());
  classes.Register(SettingsFrameClass<TForm_EventPingStops>());
  classes.Register(SettingsFrameClass<TForm_EventPort>());
  classes.Register(SettingsFrameClass<TForm_EventProcess>());
  classes.Register(SettingsFrameClass<TForm_EventUserInactive>());
  classes.Register(SettingsFrameClass<TForm_EventFullScreen>());
  classes.Register(SettingsFrameClass<TForm_EventWeekly>());
  classes.Register(SettingsFrameClass<TForm_EventWinampStops>());
  classes.Register(SettingsFrameClass<TForm_EventWindow>());
  classes.Register(SettingsFrameClass<TForm_EventProgramOutput>());
}

std::unique_ptr<TPlannerFrameList> BuildFrameList() {
  TPlannerFrameClassList classes;
  RegisterActionFrames(classes);
  RegisterEventFrames(classes);
  return classes.CreateFrameList();
}
