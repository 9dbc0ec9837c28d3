/*
 * Carries out parsed commands one after another as a state machine that Tick moves on. Run
 * dispatches the command at index_, and its Outcome tells Tick to go to the next command, give up
 * the frame, or stop. phase_, startTime_, from_ and to_ hold the progress of the current command,
 * and phase_ returns to 0 when it is done, while logCursor_ lasts for the whole run. The caller
 * has to run a frame between Ticks, as TestHarness::Run does, or waits make no progress.
 */
#include "engine/app/ScriptRunner.h"

#include <filesystem>
#include <sstream>

#include "engine/app/ObjectLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// Slack for time comparisons: summed frame lengths such as 1/60 can land a hair below a whole
// second, which would cost one extra frame.
constexpr double kEpsilon = 1e-9;

std::string FormatSeconds(double s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}

std::string ActiveSceneName() {
  Runtime* rt = Runtime::TryCurrent();
  return rt && rt->scenes().active ? rt->scenes().active->name() : std::string();
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands)
    : commands_(std::move(commands)), log_(std::make_shared<std::vector<std::string>>()) {
  // The sink holds its own shared pointer to the list, so it does not depend on this object's
  // address. The level prefix is part of the stored line, so expect-log can match on "[error]"
  // too.
  sinkId_ = Log::AddSink([log = log_](LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "[info] ";
    log->push_back(prefix + text);
  });
}

ScriptRunner::~ScriptRunner() { Log::RemoveSink(sinkId_); }

ScriptRunner::Status ScriptRunner::Tick() {
  // Several commands may finish in one Tick, for example two expect-log commands whose lines are
  // already there.
  while (status_ == Status::Running) {
    if (index_ >= commands_.size()) {
      status_ = Status::Finished;
      break;
    }
    switch (Run(commands_[index_])) {
      // index_ and phase_ stay as they are, so the next Tick resumes the same command.
      case Outcome::Wait: return status_;
      case Outcome::Fail: status_ = Status::Failed; break;
      case Outcome::Quit:
        quitCommand_ = true;
        status_ = Status::Finished;
        break;
      case Outcome::Done:
        ++index_;
        phase_ = 0;
        break;
    }
  }
  return status_;
}

// Only records the reason and the command's line; Tick sets the Failed status when it receives the
// returned outcome.
ScriptRunner::Outcome ScriptRunner::Fail(std::string message) {
  failure_ = {commands_[index_].line, std::move(message)};
  return Outcome::Fail;
}

// Names are looked up when the command starts, not when the script is parsed, so earlier commands
// may create the object. On false, failure_ is already filled in.
bool ScriptRunner::Resolve(const ScriptPoint& p, Vector2& out) {
  if (p.design) {
    out = *p.design;
    return true;
  }
  std::string why;
  auto centre = DesignCentreOf(p.objectName, why);
  if (!centre) {
    Fail(why);
    return false;
  }
  out = *centre;
  return true;
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      // Here startTime_ holds the end of the wait: "wait 2" begun at 10 stores 12. The first call
      // always gives up a frame, so even "wait 0" takes one.
      if (phase_ == 0) {
        startTime_ = Time::timeAsDouble + c.seconds;  // game time: it stands still while the game is paused
        phase_ = 1;
        return Outcome::Wait;
      }
      return Time::timeAsDouble + kEpsilon >= startTime_ ? Outcome::Done : Outcome::Wait;
    case K::WaitScene:
      return RunWaitFor(c, ActiveSceneName() == c.text,
                        "scene '" + c.text + "' (the active scene is '" + ActiveSceneName() + "')");
    case K::WaitObject: return RunWaitFor(c, GameObject::Find(c.text) != nullptr, "an active object '" + c.text + "'");
    case K::Tap:
    case K::Press:
    case K::Move:
    case K::Release:
    case K::Key: return RunPointer(c);
    case K::Drag: return RunDrag(c);
    case K::Screenshot: return RunScreenshot(c);
    case K::ExpectLog: return RunExpectLog(c);
    case K::Quit: return Outcome::Quit;
  }
  return Outcome::Done;
}

// Timeouts run on real time, so a paused game cannot hang the script.
ScriptRunner::Outcome ScriptRunner::RunWaitFor(const ScriptCommand& c, bool satisfied, const std::string& what) {
  // Tested before the timeout, so a condition that comes true on the deadline frame still passes,
  // and one already true costs no frame.
  if (satisfied) return Outcome::Done;
  if (phase_ == 0) {
    startTime_ = Time::realtimeAsDouble;
    phase_ = 1;
  } else if (Time::realtimeAsDouble + kEpsilon >= startTime_ + c.seconds) {
    return Fail("timed out after " + FormatSeconds(c.seconds) + " waiting for " + what);
  }
  return Outcome::Wait;
}

// Every press, move and release (and key change) is followed by one frame.
ScriptRunner::Outcome ScriptRunner::RunPointer(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  // The place is found once and kept in from_, so a tap releases where it pressed even if the
  // object moves in between.
  if (phase_ == 0 && c.kind != K::Key && !Resolve(c.at, from_)) return Outcome::Fail;
  bool ok = true;
  switch (c.kind) {
    case K::Tap:
      // A tap spans two frames: press and wait, release and wait, then Done on the third Tick.
      if (phase_ == 0) ok = ScriptedInput::Press(from_);
      if (phase_ == 1) ok = ScriptedInput::Release(from_);
      if (phase_ == 2) return Outcome::Done;
      break;
    case K::Key:
      if (phase_ == 0) ok = ScriptedInput::KeyDown(c.key);
      if (phase_ == 1) ok = ScriptedInput::KeyUp(c.key);
      if (phase_ == 2) return Outcome::Done;
      break;
    default:
      if (phase_ == 1) return Outcome::Done;
      ok = c.kind == K::Press  ? ScriptedInput::Press(from_)
           : c.kind == K::Move ? ScriptedInput::Move(from_)
                               : ScriptedInput::Release(from_);
      break;
  }
  if (!ok) return Fail("no input system is running");
  ++phase_;
  return Outcome::Wait;
}

// Press at FROM, move a step every frame for S seconds of real time, then
// release at TO.
ScriptRunner::Outcome ScriptRunner::RunDrag(const ScriptCommand& c) {
  if (phase_ == 0) {
    // Both ends are fixed before the press, so a missing TO object fails without leaving the
    // pointer held down.
    if (!Resolve(c.at, from_) || !Resolve(c.to, to_)) return Outcome::Fail;
    if (!ScriptedInput::Press(from_)) return Fail("no input system is running");
    startTime_ = Time::realtimeAsDouble;
    phase_ = 1;
    return Outcome::Wait;
  }
  if (phase_ == 1) {
    // The share of the way covered: 0.25 s into a 0.5 s drag gives 0.5, the midpoint. A length of
    // 0 goes straight to 1 and avoids the division.
    double t = c.seconds > 0 ? (Time::realtimeAsDouble - startTime_) / c.seconds : 1;
    if (t + kEpsilon >= 1) {
      // Clamped so a long frame cannot overshoot; the last move lands on TO, and the release
      // follows a frame later.
      t = 1;
      phase_ = 2;
    }
    ScriptedInput::Move(Vector2::Lerp(from_, to_, static_cast<float>(t)));
    return Outcome::Wait;
  }
  if (phase_ == 2) {
    ScriptedInput::Release(to_);
    phase_ = 3;
    return Outcome::Wait;
  }
  return Outcome::Done;
}

// Looks through the lines not yet consumed; a match consumes it and every
// line before it, so the next expect-log only sees later lines.
ScriptRunner::Outcome ScriptRunner::RunExpectLog(const ScriptCommand& c) {
  // Unconsumed lines from before this command began count as well, so a line logged during an
  // earlier tap is still found.
  for (size_t i = logCursor_; i < log_->size(); ++i) {
    if ((*log_)[i].find(c.text) != std::string::npos) {
      logCursor_ = i + 1;
      return Outcome::Done;
    }
  }
  if (phase_ == 0) {
    startTime_ = Time::realtimeAsDouble;
    phase_ = 1;
  } else if (Time::realtimeAsDouble + kEpsilon >= startTime_ + c.seconds) {
    return Fail("no log line containing '" + c.text + "' within " + FormatSeconds(c.seconds));
  }
  return Outcome::Wait;
}

// One frame is drawn first, so the picture shows what the commands before it
// did (a scene that has just appeared has not been drawn yet).
ScriptRunner::Outcome ScriptRunner::RunScreenshot(const ScriptCommand& c) {
  if (phase_ == 0) {
    phase_ = 1;
    return Outcome::Wait;
  }
  Graphics* g = Graphics::Current();
  if (!g) return Fail("no graphics to take a screenshot with");
  std::filesystem::path path(c.text);
  std::error_code ec;
  // An error in making the folders is not reported by itself; the result of saving the file
  // decides.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!g->SaveScreenshot(c.text)) return Fail("could not write the screenshot " + c.text);
  return Outcome::Done;
}

}  // namespace engine
