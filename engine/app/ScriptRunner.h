#pragma once
// Runs a parsed automation script against the running game, a little every
// frame. Tick() is called once before each frame: it goes on through the
// commands until one needs frames to pass (input waits a frame after every
// press, move and release; waits wait). Lines logged since the runner was made
// are kept for expect-log, which consumes them in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Script.h"

namespace engine {

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  explicit ScriptRunner(std::vector<ScriptCommand> commands);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  Status Tick();
  Status status() const { return status_; }
  // Set once the status is Failed.
  const ScriptError& failure() const { return failure_; }
  // Finished by a quit command rather than by running out of commands.
  bool quitCommand() const { return quitCommand_; }

 private:
  enum class Outcome { Done, Wait, Fail, Quit };
  Outcome Run(const ScriptCommand& c);
  Outcome RunWaitFor(const ScriptCommand& c, bool satisfied, const std::string& what);
  Outcome RunPointer(const ScriptCommand& c);
  Outcome RunDrag(const ScriptCommand& c);
  Outcome RunExpectLog(const ScriptCommand& c);
  Outcome RunScreenshot(const ScriptCommand& c);
  bool Resolve(const ScriptPoint& p, Vector2& out);
  Outcome Fail(std::string message);

  std::vector<ScriptCommand> commands_;
  size_t index_ = 0;
  int phase_ = 0;  // progress within the current command
  double startTime_ = 0;
  Vector2 from_, to_;
  std::shared_ptr<std::vector<std::string>> log_;
  size_t logCursor_ = 0;
  int sinkId_ = 0;
  Status status_ = Status::Running;
  ScriptError failure_;
  bool quitCommand_ = false;
};

}  // namespace engine
