// The configuration frames of the item types, tied to their types without the items dialog knowing
// any of them: the interfaces a frame implements, the list of frame classes, and the list that
// owns one frame of each class, shows the one of an item in a host and passes settings, visibility
// and dropped files on to it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"
#include "lib/SysUtils.h"
#include "ui/Forms.win32.h"

// The item a frame edits: an event or an action.
using TPlannerItem = std::variant<TZeEventObject*, TZeActionObject*>;
// The item's own class (not a base of it).
const std::type_info& ItemClass(const TPlannerItem& item);

// Every frame: the item class it edits.
class IPlannerFrame {
public:
  virtual ~IPlannerFrame() = default;
  virtual const std::type_info& GetObjectClass() const = 0;
};

// The item's settings into the controls and back; another class raises EInvalidCast.
class IPlannerFrameSettings {
public:
  virtual ~IPlannerFrameSettings() = default;
  virtual void LoadFrom(TPlannerItem item) = 0;
  virtual void SaveTo(TPlannerItem item) = 0;
};

// Told with false just before the frame is shown and with true just before it is hidden.
class IPlannerFrameVisibility {
public:
  virtual ~IPlannerFrameVisibility() = default;
  virtual void VisibilityChanged(bool hidden) = 0;
};

// Files dropped on the items dialog while the frame is shown.
class IPlannerFrameDropFiles {
public:
  virtual ~IPlannerFrameDropFiles() = default;
  virtual void DropFiles(const std::vector<std::string>& fileNames) = 0;
};

class EPlannerFrame : public Exception {
public:
  using Exception::Exception;
};

// A frame class as the class list registers it: its name, whether it is a planner frame at all,
// the item class it edits when the frame type names it (T::TObjectClass), and how to make one.
struct TPlannerFrameClass {
  std::string ClassName;
  bool IsPlannerFrame = false;
  const std::type_info* ObjectClass = nullptr;
  std::unique_ptr<TFrame> (*Create)() = nullptr;
};

// The class of a frame type T, which names itself in T::ClassName.
template <typename T>
TPlannerFrameClass FrameClass() {
  static_assert(std::is_base_of_v<TFrame, T>);
  const std::type_info* objectClass = nullptr;
  if constexpr (requires { typename T::TObjectClass; }) objectClass = &typeid(typename T::TObjectClass);
  return {T::ClassName, std::is_base_of_v<IPlannerFrame, T>, objectClass,
          []() -> std::unique_ptr<TFrame> { return std::make_unique<T>(); }};
}

// A frame of the program: a planner frame that names the item class it edits, whose settings
// record (TObjectClass::TConfig) it shows. The program registers only these, so a frame for a type
// without settings fails to compile.
template <typename T>
concept CSettingsFrame = std::is_base_of_v<TFrame, T> && std::is_base_of_v<IPlannerFrame, T> && requires {
  typename T::TObjectClass::TConfig;
};

template <CSettingsFrame T>
TPlannerFrameClass SettingsFrameClass() {
  return FrameClass<T>();
}

// Holds the registered frame classes and makes each frame the first time it is needed, so that
// start-up does not grow with the number of frames. A frame lives from then until the list is
// destroyed: hiding never frees it, so it keeps its values between showings.
class TPlannerFrameList {
public:
  TPlannerFrameList() = default;
  TPlannerFrameList(const TPlannerFrameList&) = delete;
  TPlannerFrameList& operator=(const TPlannerFrameList&) = delete;
  // Hides the current frame, then frees every frame.
  ~TPlannerFrameList();

  // Hides the current frame and frees the frames made so far; the classes stay.
  void Clear();
  void Add(const TPlannerFrameClass& frameClass);
  // The registered classes' names.
  std::vector<std::string> ClassNames() const;
  // How many frames have been made.
  int FrameCount() const;

  // The first frame whose object class is exactly itemClass, or nullptr. A frame is made here the
  // first time it is looked for (OnFrameCreated runs then); a frame that fails to build passes its
  // exception on and is tried again at the next look-up.
  TFrame* FindFrame(const std::type_info& itemClass);
  // Runs for each frame just after it is made, before it is used.
  std::function<void(TFrame& frame)> OnFrameCreated;
  // Shows the item's frame in the host and returns true; hides the current one and returns false
  // when the item's type has none.
  bool ShowFrameFor(TPlannerItem item, TWnd& host);
  // Hides the current frame (also when it is this one), tells the frame it is about to be shown
  // and moves it into the host, filling it.
  void ShowFrame(TFrame& frame, TWnd& host);
  void HideFrame(TFrame& frame);
  void HideCurrent();
  bool HasCurrent() const { return FCurrent != nullptr; }
  TFrame* Current() const { return FCurrent; }

  // Through the item's frame; nothing when it has none.
  void LoadFrom(TPlannerItem item);
  void SaveTo(TPlannerItem item);
  // To the current frame when it takes files.
  void DropFiles(const std::vector<std::string>& fileNames);
  bool CanDropFiles() const;

  // OnChange runs when the outermost of nested updates ends.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  // Once for each show or hide that another did not enclose.
  std::function<void(TPlannerFrameList& sender)> OnChange;

private:
  struct TSlot {
    TPlannerFrameClass Class;
    std::unique_ptr<TFrame> Frame;
  };
  TFrame& Build(TSlot& slot);
  IPlannerFrameSettings* SettingsOf(TPlannerItem item);

  std::vector<TSlot> FSlots;
  TFrame* FCurrent = nullptr;
  int FUpdateCount = 0;
};

// Frames are found by the item class they edit, so the order of registration has no effect.
class TPlannerFrameClassList {
public:
  // Raises EPlannerFrame "Frame class "<name>" is not compatible." for a class that is no
  // planner frame, and for a second class that names the item class of one already registered.
  void Register(const TPlannerFrameClass& frameClass);
  // A list of the registered classes; it makes no frame yet.
  std::unique_ptr<TPlannerFrameList> CreateFrameList() const;

private:
  std::vector<TPlannerFrameClass> FClasses;
};

void RegisterActionFrames(TPlannerFrameClassList& classes);
void RegisterEventFrames(TPlannerFrameClassList& classes);
// The frames of every type that has settings, each made when it is first needed.
std::unique_ptr<TPlannerFrameList> BuildFrameList();
