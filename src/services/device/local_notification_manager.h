#pragma once

#include <string>

#include "engine/singleton.h"

namespace zorvas {

enum class LocalNotificationType { NON_REWARDED };

// Keeps one reminder pending, which invites the player back a day after the game was last started.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
 public:
  static constexpr int DAY_IN_SECONDS = 86400;
  static constexpr char ChannelId[] = "brasswick_game_channel";
  static constexpr char ChannelName[] = "Brasswick Game Channel";

  bool Notification() const { return notificationOn; }
  void SetNotification(bool on) { notificationOn = on; }
  // Switching off cancels the reminder at once; switching on takes effect at the next start.
  void toggleNotification();

  static void RegisterLocalNotification(double delay, const std::string& messege, const std::string& title,
                                        int id);
  static void CancelNotification(int id);
  static std::string getTitleForNotification(LocalNotificationType type);
  static std::string getMessegeForNotification(LocalNotificationType type);

 private:
  void OnStart() override;
  void ArmReminder();

  bool notificationOn = true;
};

}  // namespace zorvas
