/*
 * Holds plain text constants in two groups, first the event titles and then the parameter names,
 * with no logic of its own. Being inline constexpr arrays, they can be included from many sources
 * without duplicate definitions. The text is what counts and a constant's name is only a handle:
 * the name can change freely, while a corrected spelling in "Level Loose" or "PhyscialDay" would
 * make a different event or parameter.
 */
#pragma once

// The titles of the analytics events and the names of their parameters, spelt as the server knows them.
namespace zorvas::event_names {

inline constexpr char event_GameStarted[] = "Game Started";
inline constexpr char event_Level_Win[] = "Level Win";
inline constexpr char event_Level_Loose[] = "Level Loose";
inline constexpr char event_Level_Completed[] = "Level Completed";
inline constexpr char event_Equipment_Upgraded[] = "Equipment Upgraded";
inline constexpr char event_Recipe_Upgraded[] = "Recipe Upgraded";
inline constexpr char event_Chef_Upgraded[] = "Chef Upgraded";
inline constexpr char event_Xp_Level_Upgraded[] = "Xp Level Upgraded";
inline constexpr char event_Need_More_Customer_clicked[] = "Need More Customer clicked";
inline constexpr char event_Need_More_Time_clicked[] = "Need More Time clicked";
inline constexpr char event_Supply_Purchased[] = "Supply Purchased";
inline constexpr char event_Supply_Refilled[] = "Supply Refilled";
inline constexpr char event_Language_Selected[] = "Language Selected";
inline constexpr char event_Download_Cafe[] = "Download Cafe";
// The three ad titles have underscores where the titles above have spaces.
inline constexpr char event_Video_Ad_Shown[] = "Video_Ad_Shown";
inline constexpr char event_Static_Ad_Shown[] = "Static_Ad_Shown";
inline constexpr char event_House_Ad_Shown[] = "House_Ad_Shown";
// These two are followed by the currency.
inline constexpr char Source_Key[] = "Source_";
// The trailing underscore is the separator, so the currency is appended directly: a currency spelt
// "Coins" would give "Sink_Coins".
inline constexpr char Sink_Key[] = "Sink_";

inline constexpr char time_Key[] = "Time";
inline constexpr char SourceLoc_Key[] = "SourceLoc";
// The text is not always the constant's name without its suffix: this one is "Xp", not "XpLvl".
inline constexpr char XpLvl_Key[] = "Xp";
inline constexpr char PhyscialDay_key[] = "PhyscialDay";
inline constexpr char Total_Purchases_key[] = "Total_Purchases";
inline constexpr char Total_Gems_key[] = "Total_Gems";
inline constexpr char Total_Coins_key[] = "Total_Coins";
inline constexpr char Language_key[] = "Language";
inline constexpr char Area_Index_Key[] = "Area_Index";
// Written with a space, unlike Area_Index and the other parameters of several words.
inline constexpr char Area_Name[] = "Area Name";
inline constexpr char Level_Index_Key[] = "Level_Index";
inline constexpr char Max_Level_Unlocked_Key[] = "Max_Level_Unlocked";
inline constexpr char Item_Id_Key[] = "Item_Id";
inline constexpr char Upgrade_Index_Key[] = "Upgrade_Index";
inline constexpr char Upgrade_Price_Key[] = "Upgrade_Price";
inline constexpr char Upgrade_Currency_Key[] = "Upgrade_Currency";
inline constexpr char Coins_Made_Key[] = "Coins_Made";
inline constexpr char Coins_Target_Key[] = "Coins_Target";
inline constexpr char Customer_Served_Key[] = "Customer_Served";
inline constexpr char Max_Customer_To_Serve_Key[] = "Max_Customer_To_Serve";
inline constexpr char Replay_Key[] = "Replay";
inline constexpr char Supplies_Key[] = "Supplies";
inline constexpr char Stars_Key[] = "Stars";
inline constexpr char HasEverMadePurchase_Key[] = "HasEverMadePurchase";

}  // namespace zorvas::event_names
