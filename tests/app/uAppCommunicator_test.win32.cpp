#include "app/uAppCommunicator.win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

// A channel of this test process only, so that no running program answers.
std::string TestChannel(const std::string& name) {
  return "zentrio-test/" + name + "/" + std::to_string(GetCurrentProcessId());
}

// Handles what is queued now and returns, since PeekMessageW does not wait for a message as
// GetMessageW would.
void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST(AppCommunicator, TheFirstOwnsTheChannelAndReceivesTheClientsTextsInOrder) {
  TAppCommunicator master, client;
  master.Init(TestChannel("order"), true);
  client.Init(TestChannel("order"), true);
  EXPECT_TRUE(master.IsMaster());
  EXPECT_FALSE(client.IsMaster());
  std::vector<std::string> received;
  master.OnMessage = [&](const std::string& text) { received.push_back(text); };
  EXPECT_TRUE(client.SendMessage("first"));
  EXPECT_TRUE(client.SendMessage(""));
  // The zero byte is added as a string of length 1 because a zero inside a literal would end the
  // text there. It must arrive with "third" still behind it.
  EXPECT_TRUE(client.SendMessage("\xC3\xBC" + std::string(1, '\0') + "third"));
  // Delivered from the loop, not inside the sender's call.
  EXPECT_TRUE(received.empty());
  PumpMessages();
  EXPECT_EQ(received, (std::vector<std::string>{"first", "", "\xC3\xBC" + std::string(1, '\0') + "third"}));
}

TEST(AppCommunicator, WithoutAHandlerTextsWaitInTheQueue) {
  TAppCommunicator master, client;
  master.Init(TestChannel("queue"), true);
  client.Init(TestChannel("queue"), true);
  EXPECT_TRUE(client.SendMessage("a"));
  EXPECT_TRUE(client.SendMessage("b"));
  // Pumping while no handler is set must not lose the texts.
  PumpMessages();
  std::vector<std::string> received;
  master.OnMessage = [&](const std::string& text) { received.push_back(text); };
  // The loop has already run, so the waiting texts are handed over by this call.
  master.ProcessMessages();
  EXPECT_EQ(received, (std::vector<std::string>{"a", "b"}));
}

// A program on the desktop could fill the master's queue without end: what does not fit is
// refused, and the sender is told.
TEST(AppCommunicator, TheMastersQueueIsBoundedAndRefusesWhatDoesNotFit) {
  TAppCommunicator master, client;
  master.Init(TestChannel("bound"), true);
  client.Init(TestChannel("bound"), true);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(client.SendMessage(std::to_string(i))) << i;
  EXPECT_FALSE(client.SendMessage("one too many"));
  std::vector<std::string> received;
  master.OnMessage = [&](const std::string& text) { received.push_back(text); };
  PumpMessages();
  ASSERT_EQ(received.size(), 16u);
  EXPECT_EQ(received.back(), "15");
  EXPECT_TRUE(client.SendMessage("room again"));
  PumpMessages();
  EXPECT_EQ(received.back(), "room again");
}

TEST(AppCommunicator, AMasterCannotSend) {
  TAppCommunicator master;
  master.Init(TestChannel("send"), true);
  try {
    master.SendMessage("x");
    FAIL() << "no exception";
  } catch (const Exception& e) { EXPECT_STREQ(e.what(), "Master communicator cannot send messages."); }
}

TEST(AppCommunicator, AClientStaysAClientAndTheNextStartAfterTheMasterBecomesMaster) {
  auto master = std::make_unique<TAppCommunicator>();
  TAppCommunicator client;
  master->Init(TestChannel("after"), true);
  client.Init(TestChannel("after"), true);
  master.reset();
  EXPECT_FALSE(client.IsMaster());
  // Nobody answers now; the client says so instead of hanging.
  EXPECT_FALSE(client.SendMessage("x"));
  TAppCommunicator next;
  next.Init(TestChannel("after"), true);
  EXPECT_TRUE(next.IsMaster());
}

TEST(AppCommunicator, AnotherProgramsDataIsIgnored) {
  TAppCommunicator master;
  master.Init(TestChannel("foreign"), true);
  std::vector<std::string> received;
  master.OnMessage = [&](const std::string& text) { received.push_back(text); };
  // The channel name is also the window class name, which is how the master's hidden window is
  // found.
  HWND window = FindWindowW(Widen(TestChannel("foreign")).c_str(), nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  char bytes[] = "foreign";
  COPYDATASTRUCT data{1, sizeof bytes, bytes};
  // FALSE tells the sender that the window did not take the data.
  EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
  PumpMessages();
  EXPECT_TRUE(received.empty());
}

TEST(AppCommunicator, InitAgainOpensTheNewChannel) {
  TAppCommunicator master, client;
  master.Init(TestChannel("first"), true);
  master.Init(TestChannel("second"), true);
  EXPECT_TRUE(master.IsMaster());
  client.Init(TestChannel("first"), true);
  EXPECT_TRUE(client.IsMaster());  // the first channel was given up
  TAppCommunicator other;
  other.Init(TestChannel("second"), true);
  EXPECT_FALSE(other.IsMaster());
}

}  // namespace
