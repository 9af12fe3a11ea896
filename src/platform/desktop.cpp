/*
 * Keeps the records behind Desktop's public calls and hands the real work to the virtual hooks
 * Launch(), Ask(), StartTimer() and StopTimer(), whose base versions do nothing.
 */
#include "platform/desktop.h"

#include "platform/log.h"

namespace zorvas::platform {

Desktop::Desktop()
    : device_{.model = "Headless", .uniqueId = "headless", .appVersion = ZORVAS_VERSION, .language = "en"} {}

void Desktop::SetScreenSize(int width, int height) {
  device_.screenWidth = width;
  device_.screenHeight = height;
}

bool Desktop::OpenUrl(const std::string& url, std::function<void()> failedLater) {
  // Addresses also come from servers, which must not get to open local files or other programs.
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  // Launch() is not called for an address that fails the check above.
  if (!web || !Launch(url, std::move(failedLater))) {
    Log("Cannot open {}", url);
    return false;
  }
  // Holds only the addresses whose launch did not fail at once.
  openedUrls_.push_back(url);
  return true;
}

int Desktop::ShowMessage(const NativeMessage& message) {
  shownMessages_.push_back(message);
  return Ask(message);
}

void Desktop::ScheduleReminder(const Reminder& reminder) {
  // Stops the old timer before the new one of the same id starts.
  CancelReminder(reminder.id);
  reminders_[reminder.id] = reminder;
  StartTimer(reminder);
}

void Desktop::CancelReminder(int id) {
  reminders_.erase(id);
  StopTimer(id);
}

void Desktop::CancelAllReminders() {
  reminders_.clear();
  StopTimer(kEveryReminder);
}

}  // namespace zorvas::platform
