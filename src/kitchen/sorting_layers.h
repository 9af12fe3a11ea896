#pragma once

// What is drawn over what in a kitchen, for Node::SetSortingLayer.
namespace zorvas::layer {

// On the stage. Each of the three customer layers is followed by one for every further stand.
inline constexpr int kBackdrop = 0;
inline constexpr int kCustomerExit = 10;
inline constexpr int kCustomerEntry = 20;
inline constexpr int kCustomerIdol = 30;
inline constexpr int kCounter = 40;
inline constexpr int kSideMachines = 45;
inline constexpr int kChef = 50;
inline constexpr int kOrders = 55;  // so that no hat hides one
inline constexpr int kFrontCounter = 60;
inline constexpr int kMachines = 70;
inline constexpr int kMachineMarks = 80;  // timer rings and ticks
inline constexpr int kPopUps = 90;

// On the canvas.
inline constexpr int kHud = 0;
inline constexpr int kLesson = 10;
inline constexpr int kPanels = 20;
inline constexpr int kCelebration = 30;
inline constexpr int kFlyIns = 40;
inline constexpr int kLoading = 50;

}  // namespace zorvas::layer
