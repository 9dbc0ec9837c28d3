#pragma once
// The names of the analytics events, each the same as its constant's name.
// Only the first three are sent today; the rest are reserved for the ad layer.

struct AnalyticsEvents {
  static constexpr const char* game_start = "game_start";            // "game_id": the game's name
  static constexpr const char* game_completed = "game_completed";    // "game_id", on victory and defeat
  static constexpr const char* language_change = "language_change";  // "from", "to": language codes

  static constexpr const char* ad_impression_custom = "ad_impression_custom";
  static constexpr const char* ad_click_custom = "ad_click_custom";
  static constexpr const char* ad_reward_custom = "ad_reward_custom";
  static constexpr const char* ad_cp_impression = "ad_cp_impression";
  static constexpr const char* ad_cp_click = "ad_cp_click";
  static constexpr const char* ad_cp_reward = "ad_cp_reward";
  static constexpr const char* ad_cp_moreappsclick = "ad_cp_moreappsclick";
  static constexpr const char* ad_cp_moreappsbannerclick = "ad_cp_moreappsbannerclick";
  static constexpr const char* chest_open = "chest_open";
};
