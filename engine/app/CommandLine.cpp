/*
 * Fills AppOptions from the arguments by way of one table, which says for each flag whether it
 * takes a value and which function checks and stores it. ParseCommandLine walks the arguments from
 * left to right, hands each value to its function and stops at the first problem. An empty error
 * string means success at each level, from the table's functions up to the result. Usage is
 * written out by hand, so a new flag needs an entry in the table and a line there.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/platform/Device.h"

namespace engine {
namespace {

// The whole text must be one number. "12x" fails because parsing stops before the end, " 5" and
// "+5" fail because from_chars skips neither spaces nor a plus sign, and a number too large for T
// fails through ec.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// When takesValue is false, apply is called with an empty view.
struct Flag {
  bool takesValue;
  std::function<std::string(AppOptions&, std::string_view)> apply;  // an error, or empty
};

// An empty value is refused because App::Start reads an empty string as "flag not given" and would
// silently ignore it. On an error, into is left as it was.
std::string NeedText(std::string_view value, std::string& into) {
  if (value.empty()) return "needs a non-empty value";
  into = std::string(value);
  return {};
}

// Built once, on the first call. The keys are views of string literals, which live as long as the
// program.
const std::map<std::string_view, Flag>& Flags() {
  static const std::map<std::string_view, Flag> flags = {
      {"--headless",
       {false,
        [](AppOptions& o, std::string_view) {
          o.headless = true;
          return std::string();
        }}},
      {"--skip-splash",
       {false,
        [](AppOptions& o, std::string_view) {
          o.skipSplash = true;
          return std::string();
        }}},
      {"--dev-keys",
       {false,
        [](AppOptions& o, std::string_view) {
          o.devKeys = true;
          return std::string();
        }}},
      {"--help",
       {false,
        [](AppOptions& o, std::string_view) {
          o.help = true;
          return std::string();
        }}},
      {"--fixed-dt",
       {true,
        [](AppOptions& o, std::string_view v) -> std::string {
          auto dt = ParseNumber<double>(v);
          // from_chars also accepts "nan" and "inf". A NaN passes both range comparisons, so
          // isfinite is what stops it. Exactly 1 is allowed.
          if (!dt || !std::isfinite(*dt) || *dt <= 0 || *dt > 1)
            return "needs seconds between 0 and 1, such as 0.0166667";
          o.fixedDt = *dt;
          return {};
        }}},
      {"--frames",
       {true,
        [](AppOptions& o, std::string_view v) -> std::string {
          auto n = ParseNumber<int64_t>(v);
          if (!n || *n < 1) return "needs a whole number of frames, at least 1";
          o.frames = *n;
          return {};
        }}},
      {"--seed",
       {true,
        [](AppOptions& o, std::string_view v) -> std::string {
          // Parsing as unsigned makes "-1" an error instead of a huge seed. Since seed is an
          // optional, 0 still counts as given.
          auto n = ParseNumber<uint64_t>(v);
          if (!n) return "needs a whole number, 0 or more";
          o.seed = *n;
          return {};
        }}},
      {"--window",
       {true,
        [](AppOptions& o, std::string_view v) -> std::string {
          // Split at the first x: "1334x750" gives 1334 and 750, while "800x600x2" leaves "600x2"
          // as the height, which is no number. Both sides are checked before either is stored, so
          // width and height are set together.
          size_t x = v.find('x');
          auto w = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(v.substr(0, x));
          auto h = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(v.substr(x + 1));
          if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
            return "needs a size WIDTHxHEIGHT, such as 1334x750";
          o.windowWidth = *w;
          o.windowHeight = *h;
          return {};
        }}},
      {"--data-dir", {true, [](AppOptions& o, std::string_view v) { return NeedText(v, o.dataDir); }}},
      {"--locale",
       {true,
        [](AppOptions& o, std::string_view v) -> std::string {
          // An empty result from NormalizeLocaleTag is taken as a refused tag.
          o.locale = Device::NormalizeLocaleTag(v);
          return o.locale.empty() ? "needs a locale tag, such as es-MX or fa" : "";
        }}},
      {"--log", {true, [](AppOptions& o, std::string_view v) { return NeedText(v, o.logFile); }}},
      {"--script", {true, [](AppOptions& o, std::string_view v) { return NeedText(v, o.scriptFile); }}},
      {"--scene", {true, [](AppOptions& o, std::string_view v) { return NeedText(v, o.scene); }}},
      {"--settings", {true, [](AppOptions& o, std::string_view v) { return NeedText(v, o.settingsFile); }}},
  };
  return flags;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLineResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    auto it = Flags().find(arg);
    // Parsing ends here, so a --help after an unknown flag is not reached and the error is what
    // Run reports.
    if (it == Flags().end()) {
      result.error = "unknown argument '" + std::string(arg) + "'";
      return result;
    }
    std::string_view value;
    if (it->second.takesValue) {
      if (i + 1 >= args.size()) {
        result.error = std::string(arg) + " needs a value";
        return result;
      }
      // The increment keeps the loop from reading the value as a flag. Whatever comes next is
      // taken, even if it starts with dashes: "--scene --help" asks for a scene named "--help".
      value = args[++i];
    }
    // The message joins flag, value and reason, as in: --frames '0': needs a whole number of
    // frames, at least 1.
    if (std::string problem = it->second.apply(result.options, value); !problem.empty()) {
      result.error = std::string(arg) + " '" + std::string(value) + "': " + problem;
      return result;
    }
  }
  return result;
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
  std::vector<std::string_view> args;
  // The views borrow argv's strings, but the options hold their own copies, so the result does not
  // depend on argv. With argc 0 the loop does not run and the defaults stand.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

std::string Usage(std::string_view program) {
  std::string p(program.empty() ? "sunvale" : program);
  // The text ends in a newline, so Run prints it without adding one. The 1/60 quoted here must be
  // kept in step with App::kHeadlessFrameTime.
  return "Usage: " + p +
         " [options]\n"
         "  --headless          no window: software rendering, silent audio\n"
         "  --fixed-dt S        every frame lasts S seconds (default 1/60 when headless)\n"
         "  --frames N          quit after N frames\n"
         "  --data-dir DIR      persistent data folder\n"
         "  --locale TAG        device locale, such as es-MX\n"
         "  --seed N            seed of the random generator\n"
         "  --log FILE          also write every log line to FILE\n"
         "  --script FILE       run an automation script (see docs/automation.md)\n"
         "  --scene NAME        start in this scene\n"
         "  --window WxH        window size in pixels, such as 1334x750\n"
         "  --settings FILE     settings file in place of the shipped data/settings.json\n"
         "  --skip-splash       development: skip the start-up splash, straight to the menu\n"
         "  --dev-keys          development: the W and L keys win and lose in a window too\n"
         "  --help              show this text\n";
}

}  // namespace engine
