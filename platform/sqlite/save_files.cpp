#include "platform/sqlite/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace fr::save_files {
namespace {

namespace fs = std::filesystem;

// Where a move aside gathers the files before the folder takes its final
// name. One name, so that the next start finds a move a kill interrupted.
std::string Gathering(const std::string& path) { return path + ".moving-aside"; }

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// A name no file of the folder has yet.
std::string FreeAsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".corrupt-" + stamp;
  std::string aside = base;
  for (int n = 2; Taken(aside) || Taken(aside + "-wal") || Taken(aside + "-shm"); ++n)
    aside = base + "-" + std::to_string(n);
  return aside;
}

// Renames `from` into the folder `into` under its own name, if it is there.
// A rename moves a link itself, never what it points to.
std::string Into(const std::string& from, const std::string& into) {
  if (!Taken(from)) return {};
  std::error_code ec;
  fs::rename(from, fs::path(into) / FileName(from), ec);
  return ec ? "cannot move " + from + ": " + ec.message() : std::string();
}

// The gathered folder under its final name.
std::string Finish(const std::string& path, std::string& aside) {
  aside = FreeAsideName(path);
  // Between the check and the rename another process could take the name;
  // only the game writes in its data folder, so that window is accepted.
  std::error_code ec;
  fs::rename(Gathering(path), aside, ec);
  return ec ? "cannot rename " + Gathering(path) + ": " + ec.message() : std::string();
}

std::string Move(const std::string& path, bool withDatabase, std::string& aside) {
  std::error_code ec;
  fs::create_directory(Gathering(path), ec);
  if (ec) return "cannot make " + Gathering(path) + ": " + ec.message();
  // The database first: a gathering folder that holds anything tells the
  // next start that the move had begun.
  std::string error = withDatabase ? Into(path, Gathering(path)) : std::string();
  for (const std::string& c : {LogOf(path), IndexOf(path)}) {
    if (!error.empty()) break;
    if (withDatabase || NotAPlainFile(c)) error = Into(c, Gathering(path));
  }
  return error.empty() ? Finish(path, aside) : error;
}

}  // namespace

bool Taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

bool NotAPlainFile(const std::string& name) {
  std::error_code ec;
  const fs::file_status s = fs::symlink_status(name, ec);
  return fs::exists(s) && !fs::is_regular_file(s);
}

std::string MoveAside(const std::string& path, std::string& aside) { return Move(path, true, aside); }

std::string MoveCompanionsAside(const std::string& path, std::string& aside) { return Move(path, false, aside); }

std::string FinishMove(const std::string& path, std::string& aside) {
  aside.clear();
  const std::string gathering = Gathering(path);
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(gathering, ec))) return {};
  const bool empty = fs::is_empty(gathering, ec);
  if (ec) return "cannot read " + gathering + ": " + ec.message();
  if (empty) {
    // Killed before anything moved: there is nothing to complete.
    fs::remove(gathering, ec);
    return ec ? "cannot remove the empty " + gathering + ": " + ec.message() : std::string();
  }
  // With the database gone, everything beside it goes the same way; with it
  // still there, only companions that are no plain files were being moved.
  const bool withDatabase = !Taken(path);
  std::string error;
  for (const std::string& c : {LogOf(path), IndexOf(path)}) {
    if (!error.empty()) break;
    if (withDatabase || NotAPlainFile(c)) error = Into(c, gathering);
  }
  return error.empty() ? Finish(path, aside) : error;
}

bool ReadWhole(const std::string& name, std::string& bytes) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buf[1 << 16];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) bytes.append(buf, std::size_t(n));
  ::close(fd);
  return n == 0;
}

}  // namespace fr::save_files
