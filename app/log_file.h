// The game's diagnostic lines, kept in a small file in the data folder
// instead of on the terminal.
#pragma once

#include <cstddef>
#include <string>

namespace fr {

class LogFile {
 public:
  static constexpr const char* kName = "facility-run.log";
  // The file's size before it is started anew; the lines before that are
  // kept once, in facility-run.log.old.
  static constexpr std::size_t kMaxBytes = 256 * 1024;

  // Appends to DIR/facility-run.log, made readable only by the player. A
  // link at that name is not followed; when the file cannot be had (a
  // read-only or full folder) the lines are dropped without a word: the
  // save says what matters of that in its own line.
  explicit LogFile(const std::string& dir);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(const std::string& line);
  bool open() const { return fd_ >= 0; }

 private:
  void Open();
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

}  // namespace fr
