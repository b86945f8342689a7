// The frame list: which frame belongs to an item, showing and hiding frames in a host with their
// notifications, dropped files, registration and the frames of the program's types.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/frames/EventCountdownForm.win32.h"
#include "app/frames/uPlannerFrameList.win32.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "items/actions/uActionLock.h"
#include "items/uItemTypes.h"
#include "support/FakeItems.h"
#include "ui/Application.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

// A frame is built with no arguments, so it reaches the log through this global. SetUp points it
// at the fixture's Journal and TearDown sets it back to null.
std::vector<std::string>* journal = nullptr;

// Does nothing while journal is null, so frames built or freed outside a TFrameListTest test can't
// write through a pointer to a fixture that is gone.
void Note(const std::string& what) {
  if (journal) journal->push_back(what);
}

// A frame for the fake action that tells its visibility and takes files.
class TForm_Watching : public TFrame,
                       public IPlannerFrame,
                       public IPlannerFrameVisibility,
                       public IPlannerFrameDropFiles {
public:
  // The constructor passes it on as the frame's Name, so the "loaded" notes and ClassNames() show
  // the same text.
  static constexpr const char* ClassName = "TForm_Watching";
  using TObjectClass = TFakeAction;
  TForm_Watching() {
    Create({.Name = ClassName});
    Note("made watching");
  }
  ~TForm_Watching() override { Note("freed watching"); }
  // Must name the same class as TObjectClass above: a look-up can be decided by TObjectClass
  // before a frame exists, while this answers only for one that has been made.
  const std::type_info& GetObjectClass() const override { return typeid(TFakeAction); }
  void VisibilityChanged(bool hidden) override { Note(hidden ? "watching hidden" : "watching shown"); }
  // Notes the first name only and needs at least one, because front() on an empty vector is
  // undefined.
  void DropFiles(const std::vector<std::string>& fileNames) override { Note("dropped " + fileNames.front()); }
};

// A frame for the fake event with no optional interface; it names its item class only through
// GetObjectClass, so the list must make it to ask.
class TForm_Plain : public TFrame, public IPlannerFrame {
public:
  static constexpr const char* ClassName = "TForm_Plain";
  TForm_Plain() {
    Create({.Name = ClassName});
    Note("made plain");
  }
  ~TForm_Plain() override { Note("freed plain"); }
  const std::type_info& GetObjectClass() const override { return typeid(TFakeEvent); }
};

// A second frame for the fake action.
class TForm_WatchingToo : public TFrame, public IPlannerFrame {
public:
  static constexpr const char* ClassName = "TForm_WatchingToo";
  using TObjectClass = TFakeAction;
  const std::type_info& GetObjectClass() const override { return typeid(TFakeAction); }
};

// A frame that names an item class without a settings record.
class TForm_ForTypeWithoutSettings : public TFrame, public IPlannerFrame {
public:
  static constexpr const char* ClassName = "TForm_ForTypeWithoutSettings";
  using TObjectClass = TZeActionLock;
  const std::type_info& GetObjectClass() const override { return typeid(TZeActionLock); }
};

// Derives from TFrame but not from IPlannerFrame. FrameClass still compiles for it, so it is
// Register that has to refuse it at run time.
class TForm_NotAPlannerFrame : public TFrame {
public:
  static constexpr const char* ClassName = "TForm_NotAPlannerFrame";
};

// Throws before it can write a note, so a failed attempt leaves no trace in the journal. Like the
// plain frame it has no TObjectClass, so the list has to build it to learn its item class.
class TForm_Failing : public TFrame, public IPlannerFrame {
public:
  static constexpr const char* ClassName = "TForm_Failing";
  TForm_Failing() { throw Exception("No room for the frame"); }
  const std::type_info& GetObjectClass() const override { return typeid(TFakeEvent); }
};

class TFrameListTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    // Set before the list makes a frame; otherwise the notes of the frame constructors would be
    // lost.
    journal = &Journal;
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 300, .ClientHeight = 200});
    TPlannerFrameClassList classes;
    classes.Register(FrameClass<TForm_Watching>());
    classes.Register(FrameClass<TForm_Plain>());
    List = classes.CreateFrameList();
    List->OnChange = [this](TPlannerFrameList&) { Note("changed"); };
    List->OnFrameCreated = [this](TFrame& frame) { Note("loaded " + frame.Name()); };
    // Both frames are made here, ahead of the test body, so that tests can compare against these
    // pointers and their own logs hold no "made" or "loaded" notes.
    Watching = List->FindFrame(typeid(TFakeAction));
    Plain = List->FindFrame(typeid(TFakeEvent));
    // Throws away the notes of the setup itself.
    Take();
  }
  void TearDown() override {
    // The list goes first, while journal still points at a live vector and Host still exists,
    // because freeing the frames writes notes. A test that has already reset the list loses
    // nothing by this second reset.
    List.reset();
    journal = nullptr;
  }
  // Hands over the notes so far and leaves the log empty, so each check sees only what happened
  // since the last call.
  std::vector<std::string> Take() { return std::exchange(Journal, {}); }

  std::vector<std::string> Journal;
  TForm Host;
  std::unique_ptr<TPlannerFrameList> List;
  // Both pointers are borrowed: List owns the frames, and they dangle once it is reset.
  TFrame* Watching = nullptr;
  TFrame* Plain = nullptr;
  std::unique_ptr<TZeActionObject> Action = TZeActionObject::Create<TFakeAction>();
  std::unique_ptr<TZeEventObject> Event = TZeEventObject::Create<TFakeEvent>();
  std::unique_ptr<TZeEventObject> Battery = TZeEventObject::Create<TFakeBatteryEvent>();
};

using TStrings = std::vector<std::string>;

TEST_F(TFrameListTest, FrameOfAnItemIsTheOneForItsExactClass) {
  EXPECT_EQ(List->FindFrame(ItemClass(Action.get())), Watching);
  EXPECT_EQ(List->FindFrame(ItemClass(Event.get())), Plain);
  // The battery fake is a subclass of the fake event: it has no frame.
  EXPECT_EQ(List->FindFrame(ItemClass(Battery.get())), nullptr);
}

TEST_F(TFrameListTest, ShowingAndHidingTellTheFrameAndChangeOnceForEachOuterStep) {
  const struct {
    const char* Step;
    std::function<void()> Act;
    TStrings Notes;
    TFrame* Current;
  } steps[] = {
      {"show watching",
       [&] { EXPECT_TRUE(List->ShowFrameFor(Action.get(), Host)); },
       {"watching shown", "changed"},
       Watching},
      {"show it again",
       [&] { List->ShowFrame(*Watching, Host); },
       {"watching hidden", "watching shown", "changed"},
       Watching},
      {"switch to plain",
       [&] { EXPECT_TRUE(List->ShowFrameFor(Event.get(), Host)); },
       {"watching hidden", "changed"},
       Plain},
      {"a type without frame", [&] { EXPECT_FALSE(List->ShowFrameFor(Battery.get(), Host)); }, {"changed"}, nullptr},
      {"again without frame: nothing changes",
       [&] { EXPECT_FALSE(List->ShowFrameFor(Battery.get(), Host)); },
       {},
       nullptr},
      {"show watching", [&] { List->ShowFrame(*Watching, Host); }, {"watching shown", "changed"}, Watching},
      {"hide it", [&] { List->HideCurrent(); }, {"watching hidden", "changed"}, nullptr},
  };
  for (const auto& step : steps) {
    step.Act();
    EXPECT_EQ(Take(), step.Notes) << step.Step;
    EXPECT_EQ(List->Current(), step.Current) << step.Step;
    EXPECT_EQ(List->HasCurrent(), step.Current != nullptr) << step.Step;
    for (TFrame* frame : {Watching, Plain}) {
      bool shown = frame == step.Current;
      EXPECT_EQ(frame->Host(), shown ? &Host : nullptr) << step.Step << " " << frame->Name();
      EXPECT_EQ(GetAncestor(frame->Handle(), GA_PARENT) == Host.Handle(), shown) << step.Step << " " << frame->Name();
    }
  }
}

TEST_F(TFrameListTest, ShownFrameFillsItsHost) {
  List->ShowFrame(*Plain, Host);
  // IsWindowVisible is true only if the parents of a window are visible too, so the host has to be
  // shown before the check below.
  Host.Show();
  RECT frame, host;
  GetClientRect(Plain->Handle(), &frame);
  GetClientRect(Host.Handle(), &host);
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  EXPECT_EQ(frame.right, host.right);
  EXPECT_EQ(frame.bottom, host.bottom);
  EXPECT_TRUE(IsWindowVisible(Plain->Handle()));
  List->HideCurrent();
  // The host is still on screen here, so it must be HideCurrent that made the frame invisible.
  EXPECT_FALSE(IsWindowVisible(Plain->Handle()));
  Host.Hide();
}

TEST_F(TFrameListTest, DroppedFilesReachOnlyACurrentFrameThatTakesThem) {
  EXPECT_FALSE(List->CanDropFiles());
  // With no current frame, and below with one that takes no files, the call must simply return.
  List->DropFiles({"C:\\a.txt"});
  List->ShowFrame(*Plain, Host);
  EXPECT_FALSE(List->CanDropFiles());
  List->DropFiles({"C:\\b.txt"});
  List->ShowFrame(*Watching, Host);
  EXPECT_TRUE(List->CanDropFiles());
  // Drops the notes of showing the frame, so that the next check sees the file drop alone.
  Take();
  List->DropFiles({"C:\\c.txt", "C:\\d.txt"});
  // Two files give one note: the frame gets the whole list in a single call and notes the first
  // name.
  EXPECT_EQ(Take(), TStrings{"dropped C:\\c.txt"});
}

TEST_F(TFrameListTest, DestroyingTheListHidesTheCurrentFrameFirst) {
  List->ShowFrame(*Watching, Host);
  Take();
  // With the handler gone, the expected notes hold only what the frames themselves tell.
  List->OnChange = nullptr;
  List.reset();
  // "hidden" comes before "freed": the frame has to be told while it is still a whole object.
  EXPECT_EQ(Take(), (TStrings{"watching hidden", "freed watching", "freed plain"}));
}

TEST_F(TFrameListTest, RegisteringAClassThatIsNoPlannerFrameFails) {
  TPlannerFrameClassList classes;
  try {
    classes.Register(FrameClass<TForm_NotAPlannerFrame>());
    // Reached only if Register did not throw.
    FAIL() << "registered";
  } catch (const EPlannerFrame& e) {
    EXPECT_STREQ(e.what(), "Frame class \"TForm_NotAPlannerFrame\" is not compatible.");
  }
}

TEST_F(TFrameListTest, RegisteringASecondFrameForAnItemClassFails) {
  TPlannerFrameClassList classes;
  classes.Register(FrameClass<TForm_Watching>());
  try {
    classes.Register(FrameClass<TForm_WatchingToo>());
    FAIL() << "registered";
  } catch (const EPlannerFrame& e) {
    EXPECT_STREQ(e.what(), "Frame class \"TForm_WatchingToo\" edits the items of \"TForm_Watching\".");
  }
}

// The program's frames edit settings records; a frame for an item class without one is refused
// by the compiler.
static_assert(CSettingsFrame<TForm_EventCountdown>);
static_assert(!CSettingsFrame<TForm_ForTypeWithoutSettings>);
static_assert(!CSettingsFrame<TForm_NotAPlannerFrame>);

TEST_F(TFrameListTest, FramesAreMadeOnFirstNeedOnceEachAndLoadedBeforeUse) {
  TPlannerFrameClassList classes;
  classes.Register(FrameClass<TForm_Watching>());
  classes.Register(FrameClass<TForm_Plain>());
  std::unique_ptr<TPlannerFrameList> list = classes.CreateFrameList();
  list->OnFrameCreated = [](TFrame& frame) { Note("loaded " + frame.Name()); };
  // Registering and creating the list make no frame, yet ClassNames can already answer.
  EXPECT_EQ(list->FrameCount(), 0);
  EXPECT_EQ(list->ClassNames(), (TStrings{"TForm_Watching", "TForm_Plain"}));
  EXPECT_EQ(Take(), TStrings{});

  // The watching frame names its item class, so looking up the event does not make it.
  TFrame* plain = list->FindFrame(typeid(TFakeEvent));
  EXPECT_EQ(Take(), (TStrings{"made plain", "loaded TForm_Plain"}));
  // The frame exists by now, so this neither makes nor loads it again, and the look-up after it
  // gives the same pointer.
  list->LoadFrom(Event.get());
  EXPECT_EQ(list->FindFrame(typeid(TFakeEvent)), plain);
  EXPECT_EQ(Take(), TStrings{});
  EXPECT_EQ(list->FrameCount(), 1);

  EXPECT_TRUE(list->ShowFrameFor(Action.get(), Host));
  // OnFrameCreated runs after the constructor and before the frame is shown. There is no "changed"
  // because this list has no OnChange handler.
  EXPECT_EQ(Take(), (TStrings{"made watching", "loaded TForm_Watching", "watching shown"}));
  EXPECT_EQ(list->FrameCount(), 2);
  list->OnChange = nullptr;
  list.reset();
  // The fixture's list made watching first and this one made plain first, yet both free watching
  // first, so freeing does not follow the order of creation.
  EXPECT_EQ(Take(), (TStrings{"watching hidden", "freed watching", "freed plain"}));
}

TEST_F(TFrameListTest, FrameThatFailsToBuildOrLoadFailsItsLookUpAndLeavesTheListUsable) {
  TPlannerFrameClassList classes;
  classes.Register(FrameClass<TForm_Plain>());
  classes.Register(FrameClass<TForm_Failing>());
  std::unique_ptr<TPlannerFrameList> list = classes.CreateFrameList();
  Take();
  // Only the failing frame could answer for the battery event.
  EXPECT_THROW(list->FindFrame(typeid(TFakeBatteryEvent)), Exception);
  // The plain frame was made to ask for its class and is kept, although the look-up went on to the
  // failing frame and threw.
  EXPECT_EQ(list->FrameCount(), 1);
  // The plain frame is registered first and matches, so the look-up ends before it needs the
  // failing one.
  EXPECT_NE(list->FindFrame(typeid(TFakeEvent)), nullptr);
  // A failure is not remembered as "no frame": the same look-up tries again and throws again.
  EXPECT_THROW(list->FindFrame(typeid(TFakeBatteryEvent)), Exception);

  // A frame whose first load fails is freed and made again at the next need.
  std::unique_ptr<TPlannerFrameList> other = classes.CreateFrameList();
  bool fail = true;
  other->OnFrameCreated = [&](TFrame&) {
    // The exchange returns true once and false from then on, so only the first load fails.
    if (std::exchange(fail, false)) throw Exception("Cannot load the frame");
  };
  EXPECT_THROW(other->LoadFrom(Event.get()), Exception);
  EXPECT_EQ(other->FrameCount(), 0);
  EXPECT_NE(other->FindFrame(typeid(TFakeEvent)), nullptr);
  // The first "made" belongs to list. The next is the frame of other, freed when its load threw,
  // and the last is the one made again for the second look-up.
  EXPECT_EQ(Take(), (TStrings{"made plain", "made plain", "freed plain", "made plain"}));
  other.reset();
  list.reset();
  EXPECT_EQ(Take(), (TStrings{"freed plain", "freed plain"}));
}

// The types come from the registries: a type has settings when its settings string holds a key.
TEST(ProgramFrames, EveryTypeWithSettingsHasAFrameForExactlyItsClassAndNoOtherTypeHasOne) {
  Application().Initialize();
  RegisterEventTypes();
  RegisterActionTypes();
  std::unique_ptr<TPlannerFrameList> list = BuildFrameList();
  EXPECT_EQ(list->FrameCount(), 0);
  int withSettings = 0;
  auto check = [&](TPlannerItem item, const std::string& id, const std::string& settings) {
    TFrame* frame = list->FindFrame(ItemClass(item));
    if (settings.empty()) {
      EXPECT_EQ(frame, nullptr) << id;
      return;
    }
    ++withSettings;
    ASSERT_NE(frame, nullptr) << id;
    EXPECT_EQ(dynamic_cast<IPlannerFrame&>(*frame).GetObjectClass(), ItemClass(item)) << id;
    EXPECT_NE(dynamic_cast<IPlannerFrameSettings*>(frame), nullptr) << id;
  };
  for (const auto& action : ActionTypes) check(action.get(), action->ID(), action->GetSettingsString());
  for (const auto& event : EventTypes) check(event.get(), event->ID(), event->GetSettingsString());
  EXPECT_EQ(withSettings, static_cast<int>(list->ClassNames().size()));
  EXPECT_EQ(list->FrameCount(), withSettings);
}

// The program's frames name their item class, so a look-up makes no frame but the one it finds.
TEST(ProgramFrames, LookingUpOneTypeMakesOnlyItsFrame) {
  Application().Initialize();
  RegisterEventTypes();
  RegisterActionTypes();
  std::unique_ptr<TPlannerFrameList> list = BuildFrameList();
  TFrame* countdown = list->FindFrame(ItemClass(FindEventType("Countdown")));
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->Name(), "TForm_EventCountdown");
  EXPECT_EQ(list->FrameCount(), 1);
  // A look-up that finds nothing must not make a frame either, so the count stays at 1.
  EXPECT_EQ(list->FindFrame(ItemClass(FindActionType("Lock"))), nullptr);
  EXPECT_EQ(list->FrameCount(), 1);
}

}  // namespace
