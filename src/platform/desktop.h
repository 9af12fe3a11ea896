#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvas::platform {

struct DeviceFacts {
  std::string model;
  std::string uniqueId;       // derived from the machine's id, which it does not reveal
  std::string advertisingId;  // empty where the device has none
  std::string appVersion;
  std::string language;  // such as "en"
  int screenWidth = 1280;
  int screenHeight = 720;
};

struct NativeMessage {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
};

struct ReminderChannel {
  std::string id;
  std::string name;
  std::string description;
};

// A notification that the system shows later, whether or not the game still runs.
struct Reminder {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::int64_t fireAt = 0;         // seconds since 1970, UTC
  std::int64_t repeatSeconds = 0;  // 0 fires once
};

// What the game asks of the system around it. This class only records the requests, which is all that the
// driver and tests want; MakeSystemDesktop() gives one that also carries them out.
class Desktop {
 public:
  Desktop();
  virtual ~Desktop() = default;

  const DeviceFacts& Device() const { return device_; }
  void SetScreenSize(int width, int height);

  // False when nothing could open it. Only http and https addresses open, so "market://" links fail. A launch
  // that fails only later, as on a machine without a browser, calls `failedLater` from Poll().
  bool OpenUrl(const std::string& url, std::function<void()> failedLater = {});
  // On the main thread, once a step.
  virtual void Poll() {}
  // Blocks until a button is pressed and returns its index; -1 when nothing was shown or pressed.
  int ShowMessage(const NativeMessage& message);

  void RegisterChannel(const ReminderChannel& channel) { channels_[channel.id] = channel; }
  // Replaces the reminder of the same id.
  void ScheduleReminder(const Reminder& reminder);
  // Also cancels one that an earlier run scheduled.
  void CancelReminder(int id);
  void CancelAllReminders();

  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  const std::vector<NativeMessage>& ShownMessages() const { return shownMessages_; }
  const std::map<std::string, ReminderChannel>& Channels() const { return channels_; }
  const std::map<int, Reminder>& Reminders() const { return reminders_; }

 protected:
  static constexpr int kEveryReminder = -1;

  virtual bool Launch(const std::string& /*url*/, std::function<void()> /*failedLater*/) { return true; }
  virtual int Ask(const NativeMessage& /*message*/) { return 0; }
  virtual void StartTimer(const Reminder& /*reminder*/) {}
  virtual void StopTimer(int /*id*/) {}

  DeviceFacts device_;

 private:
  std::vector<std::string> openedUrls_;
  std::vector<NativeMessage> shownMessages_;
  std::map<std::string, ReminderChannel> channels_;
  std::map<int, Reminder> reminders_;
};

std::unique_ptr<Desktop> MakeSystemDesktop();

}  // namespace zorvas::platform
