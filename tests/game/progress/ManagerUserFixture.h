#pragma once
// ManagerUser on a scratch data folder and device locale, over the sound
// fixture (narrations "en": hello, bye; "es": hello), with analytics on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/TempFolder.h"
#include "game/ads/Analytics.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "tests/game/services/SoundFixture.h"

namespace usertest {

class ManagerUserTest : public soundtest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    engine::Device::Reset();
    engine::Device::SetDataFolder(data.path().string());
    engine::Device::SetLocale("en-US");
    Analytics::Instance().SetCollectionEnabled(true);
  }

  void TearDown() override {
    engine::Device::Reset();
    SoundTest::TearDown();
  }

  std::filesystem::path SaveFile() const { return data.path() / "Saves" / "UserInfo_Sunvale.binary"; }

  // The profile on disk, read the way the game reads it.
  User Stored() const {
    UserFile::LoadResult r = UserFile::Load(SaveFile());
    EXPECT_EQ(r.status, UserFile::Status::Loaded);
    return r.user;
  }

  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(data.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : logLines) n += l.find(text) != std::string::npos;
    return n;
  }

  enginetest::TempFolder data;
};

}  // namespace usertest
