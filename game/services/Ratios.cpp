/*
 * Compares the output size with the editor layout and keeps the resulting ratios for the engine
 * run. Initialize must run before the getters are of use, since they only read the stored values
 * and give 0 until then. The resolution tables are separate constants that take no part in the
 * calculation.
 */
#include "game/services/Ratios.h"

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"

namespace {

// Per engine run: tests start many, each with its own screen.
struct State {
  float ratioY = 0, ratioX = 0, ratio = 0;
};

State& Current() { return engine::Runtime::Current().Service<State>(); }

}  // namespace

std::string Ratios::MScreen::ToString() const {
  return "[MScreen] Height = " + std::to_string(height) + ", Width = " + std::to_string(width);
}

void Ratios::Initialize() {
  engine::Vector2 screen = engine::Graphics::CurrentOutputSize();
  State& s = Current();
  s.ratioY = screen.y / editorY;
  s.ratioX = screen.x / editorX;
  // A screen without height gives 0 instead of a division by zero.
  s.ratio = screen.y > 0 ? screen.x / screen.y : 0;
}

float Ratios::ratioY() { return Current().ratioY; }
float Ratios::ratioX() { return Current().ratioX; }
float Ratios::Ratio() { return Current().ratio; }

float Ratios::BiggestRatio() {
  const State& s = Current();
  return s.ratioY > s.ratioX ? s.ratioY : s.ratioX;
}

const std::vector<Ratios::MScreen>& Ratios::Screens() {
  // Built on the first call and kept until the program ends, so the returned reference outlives
  // engine runs. Entries are height first, and the height is the smaller number, as on a screen
  // held sideways.
  static const std::vector<MScreen> screens{
      {480, 800},   {480, 854},   {540, 960},   {640, 1136},  {720, 1280},  {750, 1334},  {768, 1024},
      {800, 1280},  {1080, 1920}, {1080, 2160}, {1080, 2340}, {1125, 2436}, {1242, 2208}, {1242, 2688},
      {1440, 2560}, {1440, 2960}, {1536, 2048}, {1668, 2224}, {1668, 2388}, {1600, 2560}, {2048, 2732}};
  return screens;
}

const std::map<std::string, Ratios::MScreen>& Ratios::iOS() {
  // Several models share a size, such as 750 x 1334, so a resolution does not identify a model.
  static const std::map<std::string, MScreen> models{{"iPhone 5", {640, 1136}},     {"iPhone 6", {750, 1334}},
                                                     {"iPhone 8", {750, 1334}},     {"iPhone 8 Plus", {1080, 1920}},
                                                     {"iPhone X", {1125, 2436}},    {"iPhone XS Max", {1242, 2688}},
                                                     {"iPad", {1536, 2048}},        {"iPad Air", {1668, 2224}},
                                                     {"iPad Pro 11", {1668, 2388}}, {"iPad Pro 12.9", {2048, 2732}}};
  return models;
}

const std::map<std::string, Ratios::MScreen>& Ratios::Android() {
  // The sizes 1440 x 3040 and 1080 x 2280 are not in Screens(), so a model's size need not be
  // found there.
  static const std::map<std::string, MScreen> models{{"Galaxy S4", {1080, 1920}},     {"Galaxy S7", {1440, 2560}},
                                                     {"Galaxy S8", {1440, 2960}},     {"Galaxy S10", {1440, 3040}},
                                                     {"Pixel 3", {1080, 2160}},       {"Pixel 4", {1080, 2280}},
                                                     {"Nexus 7", {800, 1280}},        {"Galaxy Tab A", {800, 1280}},
                                                     {"Galaxy Tab S6", {1600, 2560}}, {"Moto G", {720, 1280}}};
  return models;
}
