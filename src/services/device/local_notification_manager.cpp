/*
 * Manages a single reminder, due one day after the game was last started, and the player's switch
 * for it. At each start the switch is read from the settings and, if it is on, the old reminder is
 * replaced by a new one. Calls that schedule or cancel go through Guarded, as does the start
 * itself.
 */
#include "services/device/local_notification_manager.h"

#include "engine/world.h"
#include "model/tarvo_constant.h"
#include "platform/host.h"
#include "services/guarded.h"

namespace zorvas {
namespace {

constexpr char kSwitchKey[] = "Notification";
constexpr int kReminderId = 0;

}  // namespace

void LocalNotificationManager::OnStart() {
  Guarded([this] { ArmReminder(); });
}

void LocalNotificationManager::ArmReminder() {
  TheDesktop().RegisterChannel({ChannelId, ChannelName, "Generic notifications"});
  Log("Local Notification Registered");
  // With nothing stored the switch counts as on; a stored value other than 1 counts as off.
  notificationOn = Settings().GetInt(kSwitchKey, 1) == 1;
  if (!notificationOn) return;

  constexpr auto kType = LocalNotificationType::NON_REWARDED;
  // Takes away the reminder left by the previous start, so that the day is counted afresh from
  // now.
  CancelNotification(kReminderId);
  RegisterLocalNotification(DAY_IN_SECONDS, getMessegeForNotification(kType), getTitleForNotification(kType),
                            kReminderId);
  Log("Local Notification Registered");
}

void LocalNotificationManager::toggleNotification() {
  notificationOn = !notificationOn;
  // The pending reminder has to be withdrawn here, since it was already handed to the desktop and
  // does not look at the switch.
  if (!notificationOn) CancelNotification(kReminderId);
  Settings().SetInt(kSwitchKey, notificationOn ? 1 : 0);
  Settings().Save();
}

void LocalNotificationManager::RegisterLocalNotification(double delay, const std::string& messege,
                                                         const std::string& title, int id) {
  Log("{} Notification Register After {}", id, delay);
  // The delay becomes a point in time, in whole seconds: at 1000 with a delay of 60.9 the reminder
  // is due at 1060.
  const platform::Reminder reminder{.id = id,
                                    .channel = ChannelId,
                                    .title = title,
                                    .text = messege,
                                    .fireAt = WallClock().UnixSeconds() + static_cast<std::int64_t>(delay)};
  Guarded([&] { TheDesktop().ScheduleReminder(reminder); }, "Notification register Ecception : ");
}

void LocalNotificationManager::CancelNotification(int id) {
  Log("{}Notification Cancelled", id);
  Guarded([id] { TheDesktop().CancelReminder(id); }, "Notification canceled Ecception : ");
}

// The type has no influence: every reminder bears the same title.
std::string LocalNotificationManager::getTitleForNotification(LocalNotificationType) {
  return "Dorvana Zorvas – Cooking Game";
}

std::string LocalNotificationManager::getMessegeForNotification(LocalNotificationType) {
  const auto& texts = TarvoConstant::NON_REWARD_BASED_ALERTS_TEXT;
  // Picks a text by chance. The array's size is passed as the upper bound, so this counts on Range
  // leaving that bound out.
  return std::string(texts[World::Current().Chance().Range(0, std::ssize(texts))]);
}

}  // namespace zorvas
