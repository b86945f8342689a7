// The measuring services over the real Windows functions, for what Wine provides: the processor
// times, the interface tables over loopback, WMI's disk counters (a class Wine lacks), the
// performance-counter switches, the registry wrapper and the version resource.
#include <gtest/gtest.h>

#include <winsock2.h>

#include <chrono>
#include <thread>

#include "items/events/uEventHardDiskUsage.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uCpuUsage.h"
#include "services/uIPUtils.h"
#include "services/uPerformanceCounters.h"
#include "services/uRegistry.win32.h"
#include "services/uVersionInfo.h"
#include "services/uWMI.win32.h"
#include "support/HelperPrograms.h"

namespace {

// A started program that is ended when the test ends.
class TRunningHelper {
public:
  // CreateProcessW may write into the command line, so it gets a buffer of its own and not a
  // constant string. A failed start is only noted in Started, which the test has to check.
  explicit TRunningHelper(const std::string& commandLine) {
    STARTUPINFOW startup{sizeof startup};
    std::wstring line = Widen(commandLine);
    Started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &FProcess);
  }
  ~TRunningHelper() {
    if (!Started) return;
    // The program is ended first and given up to five seconds to go. Both handles belong to this
    // object and are closed afterwards.
    TerminateProcess(FProcess.hProcess, 0);
    WaitForSingleObject(FProcess.hProcess, 5000);
    CloseHandle(FProcess.hThread);
    CloseHandle(FProcess.hProcess);
  }
  bool Started = false;

private:
  // Holds valid handles only when Started is true.
  PROCESS_INFORMATION FProcess{};
};

TEST(CpuUsageUnderWine, TheSystemTimesGiveAPercentageWhileAHelperSpins) {
  TRunningHelper busy("\"" + HelperProgramPath("busy_loop") + "\" 10000");
  ASSERT_TRUE(busy.Started);
  std::unique_ptr<TCpuUsage> sampler = CreatePlatformCpuUsage();
  ASSERT_NE(dynamic_cast<TCpuUsageViaSystemTimes*>(sampler.get()), nullptr) << "Wine has GetSystemTimes";
  sampler->Initialize();
  double highest = 0;
  for (int i = 0; i < 5; ++i) {
    // A percentage needs two readings with time between them; the first sample is measured against
    // the one Initialize took.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double usage = sampler->GetUsage();
    EXPECT_GE(usage, 0);
    EXPECT_LE(usage, 100);
    highest = std::max(highest, usage);
  }
  // Only some load is asked for, not a certain amount, since one spinning program is a small share
  // of a machine with many processors.
  EXPECT_GT(highest, 0) << "a spinning helper shows as load";
}

TEST(CpuUsageUnderWine, ThePerformanceDataEitherMeasuresOrFailsWithItsMessage) {
  TCpuUsageViaLibrary sampler(SystemProcessorCounters(), GetWindowsVersion());
  try {
    sampler.Initialize();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    double usage = sampler.GetUsage();
    EXPECT_GE(usage, 0);
    EXPECT_LE(usage, 100);
  } catch (const Exception& e) {
    // Wine's performance data holds no "Processor" object.
    const std::string known[] = {"Unable to read performance data",
                                 "Unable to locate the \"Processor\" performance object",
                                 "Unable to locate the \"% of CPU usage\" performance counter"};
    // Any other message fails the test, and after a failure the sampler must not count as
    // initialized.
    EXPECT_NE(std::find(std::begin(known), std::end(known), e.Message()), std::end(known)) << e.Message();
    EXPECT_FALSE(sampler.Initialized());
  }
}

// Sends UDP datagrams to a socket of its own over loopback.
void SendOverLoopback(int bytes) {
  WSADATA data;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  SOCKET receiver = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  SOCKET sender = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  // The port stays 0, so bind picks a free one. getsockname then writes that port into the same
  // address, which sendto uses as its target.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  int length = sizeof address;
  getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length);
  std::string payload(1000, 'x');
  for (int sent = 0; sent < bytes; sent += static_cast<int>(payload.size())) {
    sendto(sender, payload.data(), static_cast<int>(payload.size()), 0, reinterpret_cast<sockaddr*>(&address),
           sizeof address);
    char buffer[2000];
    // Each datagram is taken out before the next is sent, so the receive buffer cannot fill up and
    // drop any. For 200,000 bytes that makes 200 rounds.
    recv(receiver, buffer, sizeof buffer, 0);
  }
  closesocket(sender);
  closesocket(receiver);
  WSACleanup();
}

TEST(IPUtilsUnderWine, TheLoopbackInterfaceIsListedAndCountsTraffic) {
  ASSERT_TRUE(LoadIpHelperLibrary());
  ASSERT_TRUE(IpHelperLibraryLoaded());
  TMibIfRows rows;
  GetInterfaceRows(rows);
  ASSERT_FALSE(rows.empty());
  TMibIpAddrRows addresses;
  GetAddressRows(addresses);
  // Points into the address list, which therefore has to stay unchanged while the pointer is in
  // use.
  const TMibIpAddrRow* loopback = nullptr;
  for (const TMibIpAddrRow& row : addresses)
    if (row.Address == 0x0100007F) loopback = &row;
  ASSERT_NE(loopback, nullptr) << "127.0.0.1 is in the address table";
  EXPECT_EQ(GetInterfaceIPAddress(loopback->Index), "127.0.0.1");
  TMibIfRow before, after;
  ASSERT_TRUE(GetInterfaceRow(loopback->Index, before));
  bool listed = false;
  for (const TMibIfRow& row : rows) listed |= row.Index == loopback->Index;
  EXPECT_TRUE(listed);
  uint32_t found = 0;
  ASSERT_TRUE(FindInterfaceIndexByMac(GetInterfaceMac(before), found));
  SendOverLoopback(200'000);
  ASSERT_TRUE(GetInterfaceRow(loopback->Index, after));
  // The counters wrap at 32 bits: the difference is taken the same way.
  EXPECT_GE(uint32_t(after.InOctets - before.InOctets), 200'000u);
  // If the counter stood at 4294967000 before, it stands at 199704 after 200,000 more bytes, and
  // the unsigned difference is still 200,000. Packet headers may add to the count, so this is a
  // lower limit.
  EXPECT_GE(uint32_t(after.OutOctets - before.OutOctets), 200'000u);
  EXPECT_FALSE(GetInterfaceRow(0xFFFFFF, after));
}

TEST(WMIUnderWine, TheDiskCounterQueryFailsCleanly) {
  TWMIHelper helper;
  TLogicalDiskCounters counters;
  // Wine's WMI has no class of raw logical-disk counters: the query raises (or finds nothing).
  bool read = false;
  std::string error;
  try {
    read = helper.GetLogicalDiskCounters(counters);
  } catch (const EWMIError& e) { error = e.Message(); }
  EXPECT_FALSE(read);
  EXPECT_TRUE(error.empty() || error.rfind("WMI: ", 0) == 0) << error;
  // The event does not start, with the message of what failed. (Wine answers with an empty
  // result set.)
  auto event = TZeEventObject::Create<TZeEventHardDiskUsage>();
  try {
    event->Start();
    ADD_FAILURE() << "started";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), error.empty() ? "Failed to get logical disk information" : error);
  }
  event->Stop();
  // A known class answers, so the connection itself works.
  IEnumWbemClassObject* results = helper.ExecQuery(L"SELECT * FROM Win32_OperatingSystem");
  ASSERT_NE(results, nullptr);
  results->Release();
}

// A service key of the prefix made for the test and removed after it.
class PerformanceSwitchesUnderWine : public testing::Test {
protected:
  // The switches do not create a missing service key, so it has to exist before the test.
  // RegCreateKeyExW also makes the missing keys above it.
  void SetUp() override {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, Widen(ServicePerformanceKey(Service)).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void TearDown() override {
    // RegDeleteKeyW refuses a key that still has subkeys, so the inner key goes before the
    // service's own.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, Widen(ServicePerformanceKey(Service)).c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, Widen("SYSTEM\\CurrentControlSet\\Services\\" + Service).c_str());
  }
  const std::string Service = "ZentrioTestPerf";
};

TEST_F(PerformanceSwitchesUnderWine, TheSwitchesWriteAndReadTheirValues) {
  EXPECT_FALSE(ServiceCountersDisabled(Service));
  SetServiceCountersDisabled(Service, true);
  EXPECT_TRUE(ServiceCountersDisabled(Service));
  EXPECT_TRUE(PerformanceCountersDisabled({"PerfDisk", Service}));
  EnablePerformanceCounters({Service});
  EXPECT_FALSE(ServiceCountersDisabled(Service));
  // Enabling writes a 0 and does not remove the value; a removed one would read as an empty
  // optional.
  EXPECT_EQ(PerformanceSwitchRegistry().ReadDword(ServicePerformanceKey(Service), DisablePerformanceCountersValue), 0u);

  // The text "1" is not the DWORD 1.
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(ServicePerformanceKey(Service)).c_str(), 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  // Four bytes are the character and its terminating zero, two bytes each. Read without regard to
  // the type they would be the number 49, which is not zero and could pass for a set switch.
  RegSetValueExW(key, L"Disable Performance Counters", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1"), 4);
  RegCloseKey(key);
  EXPECT_FALSE(ServiceCountersDisabled(Service));

  // A service without its key is skipped, not created.
  SetServiceCountersDisabled("ZentrioTestMissing", true);
  HKEY missing;
  EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(ServicePerformanceKey("ZentrioTestMissing")).c_str(), 0, KEY_READ,
                          &missing),
            ERROR_SUCCESS);

  // The global switch, put back as it was.
  std::optional<uint32_t> global = PerformanceSwitchRegistry().ReadDword(PerflibKey, DisablePerformanceCountersValue);
  SetGlobalCountersDisabled(true);
  // Kept for the comparison at the end, so that the switch is turned off again before anything is
  // judged.
  bool written = GlobalCountersDisabled();
  SetGlobalCountersDisabled(false);
  EXPECT_FALSE(GlobalCountersDisabled());
  if (global) PerformanceSwitchRegistry().WriteDword(PerflibKey, DisablePerformanceCountersValue, *global);
  HKEY perflib;
  bool perflibExists =
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(PerflibKey).c_str(), 0, KEY_READ, &perflib) == ERROR_SUCCESS;
  if (perflibExists) RegCloseKey(perflib);
  // The switch can be set exactly when its key exists; like the service switch, it does not create
  // the key.
  EXPECT_EQ(written, perflibExists);
}

TEST(RegistryExUnderWine, ReadsWritesAndDeletesWithClearErrors) {
  const std::string path = "Software\\ZentrioTests\\RegistryEx";
  TRegistryEx writer(true);
  writer.SetRootKey(HKEY_CURRENT_USER);
  writer.WriteString(path, "Name", "Wert \xC3\xA4");  // creates the key
  TRegistryEx reader(false);
  reader.SetRootKey(HKEY_CURRENT_USER);
  // The two escaped bytes are one letter in UTF-8, so this also shows that text outside ASCII
  // survives the way into the registry and back.
  EXPECT_EQ(reader.ReadString(path, "Name"), "Wert \xC3\xA4");
  EXPECT_EQ(reader.ReadString("\\" + path, "Name"), "Wert \xC3\xA4");
  // A missing value reads as empty text, while a missing key, further below, raises.
  EXPECT_EQ(reader.ReadString(path, "Missing"), "");
  writer.DeleteValue("\\" + path, "Name");
  try {
    // The value is already gone, so this second deletion must raise.
    writer.DeleteValue(path, "Name");
    ADD_FAILURE();
  } catch (const ERegistryException& e) {
    // The message shows the key with one leading backslash although the path was given without it.
    EXPECT_EQ(e.Message(), "Failed to delete registry value by name \"Name\" in key \"\\" + path + "\".");
  }
  try {
    reader.ReadString(path + "\\Missing", "Name");
    ADD_FAILURE();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to open registry key \"\\" + path + "\\Missing\".");
  }
  RegDeleteKeyW(HKEY_CURRENT_USER, Widen(path).c_str());
}

TEST(VersionInfoUnderWine, TheProgramCarriesItsFileVersion) {
  // Loaded as data, the program's resources can be read without running any of its code.
  HMODULE program = LoadLibraryExW(Widen(ProgramPath()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  TVersionInfo info;
  info.Load(program);
  EXPECT_EQ(info.FixedInfo().FileVersion(), (TFileVersion{1, 0, 0, 0}));
  // Released only after the last use of info, which was loaded from this module.
  FreeLibrary(program);
  // The test program itself has no version resource.
  TFileVersion version{};
  // A program without the resource must raise, not leave the caller with a version of zeros.
  EXPECT_THROW(GetProgramFileVersion(version), Exception);
}

}  // namespace
