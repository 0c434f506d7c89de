/*
 * Turns a run into a checked text file and back, and tells whether a played run ended as the
 * recorded one did. RunTrace wraps the store and the log sink of Services, noting what a key held
 * before its first use and keeping a running digest of the log. ReplayRecorder adds the engine's
 * input to that; ReplayPlayer fills a fresh store, feeds the input back by frame number and
 * compares the outcome. The services must be wrapped before the run uses them, and Finish or
 * Compare called while the store still exists, because the end values are read from it at that
 * moment.
 */
#include "platform/replay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "platform/files.h"

namespace fr {

namespace {

// The format number follows the trailing space directly; ParseReplay takes everything after this
// prefix as that number.
constexpr const char* kHeader = "facility-run replay ";
// A run of hours of play stays far below this; anything bigger is not ours.
constexpr std::size_t kMaxFileBytes = 64u << 20;
// Bound on the size of a pointer coordinate, on either side of zero, that ParseReplay accepts.
constexpr float kMaxCoordinate = 100000;

// 64-bit FNV-1a. The running hash goes in and comes out, so hashing "ab" and then "c" gives the
// same result as hashing "abc" in one call.
std::uint64_t Fnv(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

// Keys, key names and languages are written as one word: bytes outside
// printable ASCII, the space and '%' as %XX.
std::string Escape(std::string_view s) {
  // The file splits lines at spaces and newlines, so neither may appear inside a word: "a b"
  // becomes "a%20b". The unsigned loop variable keeps bytes above 127 positive for the range test
  // and for %02X.
  std::string out;
  for (unsigned char c : s) {
    if (c > ' ' && c < 127 && c != '%') {
      out += char(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out.empty() ? "%" : out;  // a lone '%' is the empty word
}

// The inverse of Escape. It takes upper-case hex digits only, as Escape writes them, and on
// failure leaves `out` partly filled.
bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  if (s == "%") return true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must be there: "%41" has size 3 and passes at i = 0, while "%4" has size 2 and
    // fails.
    if (i + 2 >= s.size()) return false;
    auto hex = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
    // Skips the two digits; the loop's own ++i steps over the '%'.
    i += 2;
  }
  return true;
}

// Nine significant digits are enough for a float to read back as exactly the same value; fewer
// could make a replay drift from its recording.
std::string Float(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(f));
  return buf;
}

// The first character must be a digit because strtoull would also accept leading blanks and a
// minus sign, turning "-1" into a huge number.
bool ParseU64(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an old error would
  // otherwise look like a new one.
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// Sixteen hex digits fill 64 bits; longer words are refused before conversion.
bool ParseHex(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s.size() > 16) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 16);
  return errno == 0 && *end == '\0';
}

// Converts in a wider type first, so that 2147483648 is seen to be out of range instead of being
// cut down to an int.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  out = int(v);
  return true;
}

bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtof(s.c_str(), &end);
  // strtof also understands "inf" and "nan"; the isfinite test refuses them.
  return errno == 0 && *end == '\0' && std::isfinite(out);
}

// These words are part of the file format: ParseReplay compares against the same spellings, so
// both places must change together.
const char* KindWord(InputEvent::Kind k) {
  switch (k) {
    case InputEvent::Kind::PointerDown:
      return "down";
    case InputEvent::Kind::PointerMove:
      return "move";
    case InputEvent::Kind::PointerUp:
      return "up";
    case InputEvent::Kind::KeyDown:
      return "keydown";
    case InputEvent::Kind::KeyUp:
      return "keyup";
  }
  return "?";
}

// Writes one line of four words, such as "start i coins 5" or "end f volume 0.5". The `value`
// lambda in ParseReplay reads this same layout.
void WriteValue(std::string& out, const char* tag, const StoreValue& v) {
  out += tag;
  out += v.isFloat ? " f " : " i ";
  out += Escape(v.key);
  out += ' ';
  out += v.isFloat ? Float(v.f) : std::to_string(v.i);
  out += '\n';
}

// Splits at every single space and keeps empty words, so a doubled space changes the word count
// and the parser refuses the line. An empty line gives one empty word, which is why ParseReplay
// may read w[0] without a check.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i <= line.size()) {
    const std::size_t j = line.find(' ', i);
    w.push_back(line.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return w;
}

// What a key holds: absent, an int or a float. A float key holding 0 reads
// as an int 0, which every read of it returns just the same.
bool Probe(Prefs& p, const std::string& key, StoreValue& v) {
  if (!p.HasKey(key)) return false;
  v.key = key;
  v.i = p.GetInt(key);
  v.f = p.GetFloat(key);
  // An int read of a float key gives 0, so a float that is not 0 settles the type. The unused
  // member is then zeroed, leaving just one of the two with a value.
  v.isFloat = v.i == 0 && v.f != 0;
  if (v.isFloat)
    v.i = 0;
  else
    v.f = 0;
  return true;
}

// For messages to people: the key appears as it is, not escaped.
std::string Describe(const StoreValue& v) {
  return v.key + " = " + (v.isFloat ? Float(v.f) : std::to_string(v.i));
}

}  // namespace

// ---------------------------------------------------------------- the file

std::string FormatReplay(const ReplayRecord& r) {
  // The order of the parts matters to ParseReplay: start values come before input, "frames" closes
  // the input, end values follow it, and "log" closes those. The check line has to be last because
  // it covers all the text above it.
  std::string out = kHeader + std::to_string(ReplayRecord::kFormat) + "\n";
  out += "game " + Escape(r.game) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "level " + Escape(r.level) + "\n";
  out += "language " + Escape(r.language) + "\n";
  for (const StoreValue& v : r.start) WriteValue(out, "start", v);
  for (const auto& [frame, e] : r.input) {
    // Appended piece by piece: building "a" + b temporaries here is what
    // GCC 12 wrongly warns about as overlapping copies.
    out += "input ";
    out += std::to_string(frame);
    out += ' ';
    out += KindWord(e.kind);
    out += ' ';
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) {
      out += Escape(e.key);
    } else {
      // Pointer events carry two numbers and key events one word, so an input line has five words
      // or four.
      out += Float(e.p.x);
      out += ' ';
      out += Float(e.p.y);
    }
    out += '\n';
  }
  out += "frames " + std::to_string(r.frames) + "\n";
  for (const StoreValue& v : r.end) WriteValue(out, "end", v);
  // Sixteen zero-padded hex digits and the terminating zero.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(r.logDigest));
  out += "log " + std::to_string(r.logLines) + " " + digest + "\n";
  char check[17];
  std::snprintf(check, sizeof check, "%016llx", static_cast<unsigned long long>(Fnv(kFnvStart, out)));
  out += "check " + std::string(check) + "\n";
  return out;
}

bool ParseReplay(const std::string& text, const std::string& game, ReplayRecord& out, std::string& error) {
  auto damaged = [&](const std::string& why) {
    error = "damaged (" + why + ")";
    return false;
  };
  // The format first: a later format may check itself differently.
  const std::size_t firstEnd = text.find('\n');
  // With no newline at all firstEnd is npos, and substr then takes the whole text.
  const std::string first = text.substr(0, firstEnd);
  if (first.rfind(kHeader, 0) != 0) return damaged("it does not start as a replay of this game");
  std::uint64_t format = 0;
  if (!ParseU64(first.substr(std::strlen(kHeader)), format))
    return damaged("its first line has no format number");
  if (format != std::uint64_t(ReplayRecord::kFormat)) {
    error = "of format " + std::to_string(format) + "; this build plays format " +
            std::to_string(ReplayRecord::kFormat);
    return false;
  }
  // Then the check over everything before its own line.
  if (text.empty() || text.back() != '\n') return damaged("it is cut short");
  // Finds the start of the last line by searching from before the final newline. If there is no
  // earlier newline, npos + 1 wraps to 0 and the header itself is taken as the check line, which
  // fails the test below. Past that test, lastStart therefore lies beyond the first line.
  const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
  const std::vector<std::string> checkLine = Words(text.substr(lastStart, text.size() - 1 - lastStart));
  std::uint64_t check = 0;
  if (checkLine.size() != 2 || checkLine[0] != "check" || !ParseHex(checkLine[1], check))
    return damaged("it is cut short");
  // Hashes the same bytes as FormatReplay did: everything up to and including the newline before
  // the check line.
  if (Fnv(kFnvStart, std::string_view(text).substr(0, lastStart)) != check)
    return damaged("its content does not match its check");

  ReplayRecord r;
  std::istringstream in(text.substr(firstEnd + 1, lastStart - firstEnd - 1));
  std::string line;
  int lineNo = 1;
  // Each flag does two jobs: a second line of the same kind falls through to the final else and is
  // refused, and a kind that never came is caught after the loop.
  bool haveGame = false, haveSeed = false, haveLevel = false, haveLanguage = false, haveFrames = false,
       haveLog = false;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::vector<std::string> w = Words(line);
    const std::string at = "line " + std::to_string(lineNo);
    const std::string& tag = w[0];
    // Reads a start or end line; `v` includes the tag, hence four words. Nothing is appended
    // unless the whole line is good.
    auto value = [&](const std::vector<std::string>& v, std::vector<StoreValue>& into) {
      StoreValue s;
      if (v.size() != 4 || (v[1] != "i" && v[1] != "f") || !Unescape(v[2], s.key)) return false;
      s.isFloat = v[1] == "f";
      if (!(s.isFloat ? ParseFloat(v[3], s.f) : ParseInt(v[3], s.i))) return false;
      into.push_back(std::move(s));
      return true;
    };
    if (tag == "game" && w.size() == 2 && !haveGame) {
      if (!Unescape(w[1], r.game)) return damaged(at);
      haveGame = true;
    } else if (tag == "seed" && w.size() == 2 && !haveSeed) {
      if (!ParseU64(w[1], r.seed)) return damaged(at);
      haveSeed = true;
    } else if (tag == "level" && w.size() == 2 && !haveLevel) {
      if (!Unescape(w[1], r.level) || r.level.empty()) return damaged(at);
      haveLevel = true;
    } else if (tag == "language" && w.size() == 2 && !haveLanguage) {
      if (!Unescape(w[1], r.language)) return damaged(at);
      haveLanguage = true;
    } else if (tag == "start" && !haveFrames && r.input.empty()) {
      if (!value(w, r.start)) return damaged(at);
    } else if (tag == "input" && !haveFrames && w.size() >= 4) {
      std::uint64_t frame = 0;
      // Input is numbered from frame 1, so 0 is refused.
      if (!ParseU64(w[1], frame) || frame == 0) return damaged(at);
      // Equal frame numbers are fine, since several events can fall in one frame. Going backwards
      // is not: ReplayPlayer walks the list once and stops at the first event that is still to
      // come.
      if (!r.input.empty() && frame < r.input.back().first) return damaged(at + ": input out of order");
      InputEvent e;
      const std::string& k = w[2];
      if (k == "keydown" || k == "keyup") {
        e.kind = k == "keydown" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        if (w.size() != 4 || !Unescape(w[3], e.key) || e.key.empty()) return damaged(at);
      } else if (k == "down" || k == "move" || k == "up") {
        e.kind = k == "down"   ? InputEvent::Kind::PointerDown
                 : k == "move" ? InputEvent::Kind::PointerMove
                               : InputEvent::Kind::PointerUp;
        if (w.size() != 5 || !ParseFloat(w[3], e.p.x) || !ParseFloat(w[4], e.p.y) ||
            std::fabs(e.p.x) > kMaxCoordinate || std::fabs(e.p.y) > kMaxCoordinate)
          return damaged(at);
      } else {
        return damaged(at);
      }
      r.input.emplace_back(frame, std::move(e));
    } else if (tag == "frames" && w.size() == 2 && !haveFrames) {
      if (!ParseU64(w[1], r.frames)) return damaged(at);
      // Input is in order, so checking the last event covers them all.
      if (!r.input.empty() && r.input.back().first > r.frames)
        return damaged(at + ": input after the last frame");
      if (r.frames > ReplayRecord::kMaxFrames)
        return damaged(at + ": " + w[1] + " frames, more than a recorded run holds (" +
                       std::to_string(ReplayRecord::kMaxFrames) + ")");
      haveFrames = true;
    } else if (tag == "end" && haveFrames && !haveLog) {
      if (!value(w, r.end)) return damaged(at);
    } else if (tag == "log" && haveFrames && !haveLog && w.size() == 3) {
      if (!ParseU64(w[1], r.logLines) || !ParseHex(w[2], r.logDigest)) return damaged(at);
      haveLog = true;
    } else {
      return damaged(at);
    }
  }
  if (!haveGame || !haveSeed || !haveLevel || !haveLanguage || !haveFrames || !haveLog)
    return damaged("a part is missing");
  // Compared only after the content has proved whole, so a damaged file is reported as damaged and
  // not as coming from another version.
  if (r.game != game) {
    error = "recorded by version " + r.game + " of the game; this is version " + game;
    return false;
  }
  out = std::move(r);
  return true;
}

// `error` first receives the bare cause from the inner call and is then wrapped with the path, so
// the caller gets one full sentence.
bool ReadReplay(const std::string& path, const std::string& game, ReplayRecord& out, std::string& error) {
  std::string text;
  if (!ReadRegularFile(path, kMaxFileBytes, text, error)) {
    error = "cannot read the replay " + path + ": " + error;
    return false;
  }
  if (!ParseReplay(text, game, out, error)) {
    error = "the replay " + path + " is " + error;
    return false;
  }
  return true;
}

bool WriteReplay(const std::string& path, const ReplayRecord& record, std::string& error) {
  // ParseReplay refuses a longer run, so it is turned down here before a file is written that
  // could not be played.
  if (record.frames > ReplayRecord::kMaxFrames) {
    error = "cannot write the replay " + path + ": the run lasted " + std::to_string(record.frames) +
            " frames, more than a recorded run holds (" + std::to_string(ReplayRecord::kMaxFrames) + ")";
    return false;
  }
  if (!WriteWholeFile(path, FormatReplay(record), error)) {
    error = "cannot write the replay " + path + ": " + error;
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- the trace

struct RunTrace::State {
  // Cleared by the TracingPrefs destructor; the state itself may live longer, as the log sink and
  // RunTrace share it.
  Prefs* store = nullptr;  // owned by the engine, through TracingPrefs
  // Also holds keys that were absent when first touched, so that Now can find them if the run
  // creates them later.
  std::set<std::string, std::less<>> touched;
  std::vector<StoreValue> start;
  std::uint64_t lines = 0, digest = kFnvStart;

  // Must run before the operation it announces. If a key holds 3 and the run sets it to 5, Start
  // has to say 3; touched after the write, it would say 5. Later touches of the same key change
  // nothing.
  void Touch(std::string_view key) {
    if (touched.find(key) != touched.end()) return;
    touched.emplace(key);
    StoreValue v;
    // Probes the inner store directly, so this look does not come back through TracingPrefs.
    if (store && Probe(*store, std::string(key), v)) start.push_back(std::move(v));
  }
};

namespace {

// Passes calls on to the store it owns, after reporting the key to the shared state. Reads are
// reported as well as writes, because a value that was only read can still steer the run and must
// be there on replay.
class TracingPrefs : public Prefs {
 public:
  TracingPrefs(std::unique_ptr<Prefs> inner, std::shared_ptr<RunTrace::State> state)
      : inner_(std::move(inner)), state_(std::move(state)) {
    state_->store = inner_.get();
  }
  // Leaves Now with a null store to test for, instead of a pointer to one that is gone.
  ~TracingPrefs() override { state_->store = nullptr; }
  int GetInt(std::string_view key) override {
    state_->Touch(key);
    return inner_->GetInt(key);
  }
  float GetFloat(std::string_view key) override {
    state_->Touch(key);
    return inner_->GetFloat(key);
  }
  void SetInt(std::string_view key, int value) override {
    state_->Touch(key);
    inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    state_->Touch(key);
    inner_->SetFloat(key, value);
  }
  // Whether a key exists is an answer the run may act on, so asking counts as a touch.
  bool HasKey(std::string_view key) override {
    state_->Touch(key);
    return inner_->HasKey(key);
  }
  void DeleteKey(std::string_view key) override {
    state_->Touch(key);
    inner_->DeleteKey(key);
  }
  void Flush() override { inner_->Flush(); }
  void Together(const std::function<void()>& writes) override { inner_->Together(writes); }
  Status status() const override { return inner_->status(); }

 private:
  std::unique_ptr<Prefs> inner_;
  std::shared_ptr<RunTrace::State> state_;
};

}  // namespace

// Starts a new state each time, so earlier trace results are dropped. Services without a store get
// a MemoryPrefs, since TracingPrefs needs one to forward to.
void RunTrace::Wrap(Services& services) {
  state_ = std::make_shared<State>();
  if (!services.prefs) services.prefs = std::make_unique<MemoryPrefs>();
  services.prefs = std::make_unique<TracingPrefs>(std::move(services.prefs), state_);
  auto sink = std::move(services.logSink);
  // The lambda holds its own share of the state, so logging stays valid even after this RunTrace
  // is gone.
  services.logSink = [state = state_, sink = std::move(sink)](const std::string& line) {
    ++state->lines;
    // The newline is hashed too, so the lines "ab", "c" and the lines "a", "bc" give different
    // digests.
    state->digest = Fnv(Fnv(state->digest, line), "\n");
    if (sink) sink(line);
  };
}

std::vector<StoreValue> RunTrace::Start() const { return state_ ? state_->start : std::vector<StoreValue>{}; }

// Reads the touched keys as they stand at the time of the call, in key order. Keys that no longer
// exist are left out, which is how Compare notices a deletion.
std::vector<StoreValue> RunTrace::Now() const {
  std::vector<StoreValue> out;
  if (!state_ || !state_->store) return out;
  for (const std::string& key : state_->touched) {
    StoreValue v;
    if (Probe(*state_->store, key, v)) out.push_back(std::move(v));
  }
  return out;
}

std::uint64_t RunTrace::logLines() const { return state_ ? state_->lines : 0; }
// Before Wrap this gives the same value as a log without lines.
std::uint64_t RunTrace::logDigest() const { return state_ ? state_->digest : kFnvStart; }

// ---------------------------------------------------------------- recording

ReplayRecorder::ReplayRecorder(std::string game, std::uint64_t seed) {
  record_.game = std::move(game);
  record_.seed = seed;
}

// The observer captures `this`, so the recorder must neither move nor be destroyed until Finish
// takes the observer off. Level and language are read once, here, and later changes are not
// recorded.
void ReplayRecorder::Attach(Engine& engine) {
  record_.level = engine.levelName();
  record_.language = engine.host().Language();
  engine.SetInputObserver(
      [this](std::uint64_t frame, const InputEvent& e) { input_.emplace_back(frame, e); });
}

// Call it while the engine still holds the traced store, or the end values come out empty. It
// builds a copy and leaves record_ without the run's results.
ReplayRecord ReplayRecorder::Finish(Engine& engine) {
  engine.SetInputObserver(nullptr);
  ReplayRecord r = record_;
  r.input.assign(input_.begin(), input_.end());
  r.start = trace_.Start();
  r.frames = engine.frameCount();
  r.end = trace_.Now();
  r.logLines = trace_.logLines();
  r.logDigest = trace_.logDigest();
  return r;
}

// ---------------------------------------------------------------- playing

ReplayPlayer::ReplayPlayer(ReplayRecord record) : record_(std::move(record)) {}

// The store passed in is replaced, so the replay starts from the recorded values and leaves the
// player's own alone.
void ReplayPlayer::Wrap(Services& services) {
  auto store = std::make_unique<MemoryPrefs>();
  for (const StoreValue& v : record_.start) {
    if (v.isFloat)
      store->SetFloat(v.key, v.f);
    else
      store->SetInt(v.key, v.i);
  }
  services.prefs = std::move(store);
  services.seed = record_.seed;
  // Comes last, so that the trace wraps the new store and the loading above does not count as
  // touching keys.
  trace_.Wrap(services);
}

// The feed captures `this`, so the player must stay in place for as long as the engine may call
// it.
void ReplayPlayer::Attach(Engine& engine) {
  engine.SetInputFeed([this](Engine& e) {
    const std::uint64_t frame = e.frameCount();
    // Delivers every event that is due. With events at frames 3, 3 and 5, a call at frame 3 sends
    // two and leaves next_ at the third. Using <= keeps an event from blocking the rest if its
    // frame has already passed.
    while (next_ < record_.input.size() && record_.input[next_].first <= frame) {
      e.Input(record_.input[next_].second);
      ++next_;
    }
  });
}

// Returns an empty string when the runs agree, otherwise the first difference found: store values
// in key order, then the log.
std::string ReplayPlayer::Compare() const {
  const std::vector<StoreValue> now = trace_.Now();
  // The maps point into record_.end and `now`, so `now` has to stay alive until the function
  // returns.
  std::map<std::string, const StoreValue*> was, is;
  for (const StoreValue& v : record_.end) was[v.key] = &v;
  for (const StoreValue& v : now) is[v.key] = &v;
  for (const auto& [key, v] : was) {
    auto it = is.find(key);
    if (it == is.end()) return "the store lost " + key + " (recorded " + Describe(*v) + ")";
    if (!(*it->second == *v))
      return "the store holds " + Describe(*it->second) + ", recorded " + Describe(*v);
  }
  // The loop above went through recorded keys only; this one finds keys that just the replay has.
  for (const auto& [key, v] : is)
    if (!was.count(key)) return "the store holds " + Describe(*v) + ", not there when recorded";
  // The record keeps the log's length and a digest of its text, not the
  // lines: say which of the two differs.
  if (trace_.logLines() != record_.logLines)
    return "the log went differently (" + std::to_string(trace_.logLines()) + " lines, recorded " +
           std::to_string(record_.logLines) + ")";
  if (trace_.logDigest() != record_.logDigest)
    return "the log went differently (as many lines as recorded, " + std::to_string(record_.logLines) +
           ", but not the same text)";
  return {};
}

}  // namespace fr
