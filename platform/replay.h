// Recorded runs: a run's seed, the store as the run found it, and every
// input event by frame, written to a small text file; played back, the run
// goes exactly the same way, and the file's end (the log and the store as
// the run left them) tells whether it did.
//
// Recording and playing hook into the engine's input path, so whatever gives
// the input (the window's mouse and keys, a test's taps, a bot) is recorded
// the same way, and a replay hands its input over the way a player would.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace fr {

// One stored value; a key the store does not hold is not listed.
struct StoreValue {
  std::string key;
  bool isFloat = false;
  int i = 0;
  float f = 0;
  bool operator==(const StoreValue&) const = default;
};

struct ReplayRecord {
  static constexpr int kFormat = 1;
  // The longest run a record holds: as long as the longest headless run
  // (--frames), about 19 days of play at 60 frames a second. A replay then
  // never plays for longer than such a run.
  static constexpr std::uint64_t kMaxFrames = 100000000;
  std::string game;  // the version of the game that recorded it
  std::uint64_t seed = 0;
  std::string level, language;
  std::vector<StoreValue> start;  // every stored key the run touched, as it first found it
  std::vector<std::pair<std::uint64_t, InputEvent>> input;  // by frame, in order
  std::uint64_t frames = 0;                                 // how many frames the run lasted
  std::vector<StoreValue> end;                              // the touched keys as the run left them
  std::uint64_t logLines = 0, logDigest = 0;
};

// Writes the record (whole or not at all, files.h). False with one line in
// `error`, also for a run longer than a record holds.
bool WriteReplay(const std::string& path, const ReplayRecord& record, std::string& error);
// Reads and checks a record. False with one line in `error` when the file
// cannot be read or is not a regular file (a pipe is refused, not waited
// on), is damaged (a frame count below its own input's or past kMaxFrames
// included), or comes from another format or another version of the game
// (`game`).
bool ReadReplay(const std::string& path, const std::string& game, ReplayRecord& out, std::string& error);
// The same on the file's content.
bool ParseReplay(const std::string& text, const std::string& game, ReplayRecord& out, std::string& error);
std::string FormatReplay(const ReplayRecord& record);

// What a run did that its replay must do again: the keys of the store it
// touched and every line it logged. Wrap the services before the engine is
// made; read Now while that engine still lives.
class RunTrace {
 public:
  // Puts itself between the run and its store (an in-memory one when the
  // services have none) and its log.
  void Wrap(Services& services);
  // The touched keys as the run first found them, and as they are now.
  std::vector<StoreValue> Start() const;
  std::vector<StoreValue> Now() const;
  std::uint64_t logLines() const;
  std::uint64_t logDigest() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Records a run from its first frame: make it, Wrap the services, make the
// engine and load the level, Attach; when the run is over, Finish gives the
// record to write.
class ReplayRecorder {
 public:
  ReplayRecorder(std::string game, std::uint64_t seed);
  void Wrap(Services& services) { trace_.Wrap(services); }
  void Attach(Engine& engine);
  ReplayRecord Finish(Engine& engine);

 private:
  RunTrace trace_;
  ReplayRecord record_;
  // The input as it comes, in blocks: a long run's record grows without
  // ever copying what it holds (one vector's growth would copy millions of
  // events inside a frame).
  std::deque<std::pair<std::uint64_t, InputEvent>> input_;
};

// Plays a record back: Wrap the services (a store of its own filled with
// the recorded start, never the player's save), make the engine with the
// record's seed, load the record's level, Attach, then step frames until
// `done`. Compare tells whether the run ended as it did when recorded.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(ReplayRecord record);
  const ReplayRecord& record() const { return record_; }
  void Wrap(Services& services);
  void Attach(Engine& engine);
  bool done(const Engine& engine) const { return engine.frameCount() >= record_.frames; }
  // Empty when the run ended as recorded, else one line naming the first
  // difference.
  std::string Compare() const;

 private:
  RunTrace trace_;
  ReplayRecord record_;
  std::size_t next_ = 0;
};

}  // namespace fr
