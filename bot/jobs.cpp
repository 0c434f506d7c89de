/*
 * Runs are shared out over forked processes, with two pipes to each: run numbers go down one as
 * raw longs, and finished reports come back up the other as text. The calling process polls the
 * report pipes, cuts what arrives into records, and answers a good record with the next run
 * number. Reports that come in early wait in a map, so that they are passed on in run order.
 * Closing a job's order pipe tells it to finish; its exit status is collected last.
 */
#include "bot/jobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace fr::bot {

// hardware_concurrency may answer 0 when it cannot tell, hence the fallback.
int DefaultJobs() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : int(n);
}

// One record: a line per field, the scenes one a line, then "end".
std::string EncodeReport(long index, const RunReport& r, bool failed) {
  std::ostringstream o;
  // The order of these fields is the order DecodeReport reads them in, so the two change together.
  // The scene count comes before the names because the reader takes that many lines.
  o << "run " << index << '\n'
    << "seed " << r.seed << '\n'
    << "ticks " << r.ticks << '\n'
    << "coins " << r.coins << '\n'
    << "failed " << (failed ? 1 : 0) << '\n'
    << "outcome " << r.outcome << '\n'
    << "scenes " << r.scenes.size() << '\n';
  for (const std::string& s : r.scenes) o << s << '\n';
  o << "end\n";
  return o.str();
}

// Strict: a missing, misplaced or unreadable field gives false, and by then `index` and `out` may
// be partly filled, so use them only on true.
bool DecodeReport(const std::string& text, long& index, RunReport& out, bool& failed) {
  std::istringstream in(text);
  std::string line;
  auto field = [&](const char* name, std::string& value) {
    const std::string prefix = std::string(name) + " ";
    if (!std::getline(in, line) || line.rfind(prefix, 0) != 0) return false;
    value = line.substr(prefix.size());
    return true;
  };
  std::string v[7];
  const char* names[] = {"run", "seed", "ticks", "coins", "failed", "outcome", "scenes"};
  for (int i = 0; i < 7; ++i)
    if (!field(names[i], v[i])) return false;
  // stol and its kin throw on text that is no number or does not fit; here that counts as a
  // damaged record.
  try {
    index = std::stol(v[0]);
    out = RunReport();
    out.seed = std::stoull(v[1]);
    out.ticks = std::stoull(v[2]);
    out.coins = std::stoi(v[3]);
    failed = v[4] == "1";
    out.outcome = v[5];
    const long n = std::stol(v[6]);
    for (long i = 0; i < n; ++i) {
      if (!std::getline(in, line)) return false;
      out.scenes.push_back(line);
    }
  } catch (...) {
    return false;
  }
  return std::getline(in, line) && line == "end";
}

namespace {

// A pipe may take only part of the bytes, or a signal may interrupt the call, so it goes on until
// the whole string is written.
bool WriteAll(int fd, const std::string& s) {
  std::size_t at = 0;
  while (at < s.size()) {
    const ssize_t n = write(fd, s.data() + at, s.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += std::size_t(n);
  }
  return true;
}

// False also when the pipe closes before `n` bytes are in; this is how a job learns that there are
// no more runs.
bool ReadAll(int fd, void* to, std::size_t n) {
  auto* p = static_cast<char*>(to);
  while (n > 0) {
    const ssize_t got = read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= std::size_t(got);
  }
  return true;
}

struct Job {
  pid_t pid = -1;
  int fd = -1;    // its reports
  int give = -1;  // the runs it is to play next
  std::string buffer;  // what came in and is not a whole record yet
};

}  // namespace

bool PlayInJobs(long runs, int jobs, const PlayFn& play, const DoneFn& done, std::string& error) {
  if (jobs > runs) jobs = int(runs);
  if (jobs < 1) jobs = 1;
  std::fflush(nullptr);  // nothing buffered is written twice by the jobs
  // A job that dies must not take the program with it through a closed
  // pipe; the program's own handling comes back at the end.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  std::vector<Job> all(static_cast<std::size_t>(jobs));
  // Runs are handed out one at a time as jobs finish the last, so a long
  // run does not hold up a share of the others.
  long given = 0;
  // With no runs left, or a job that no longer reads, the order pipe is closed and the job's read
  // loop ends. A run number whose write failed is not given out again; the count at the end then
  // comes up short.
  auto giveNext = [&](Job& j) {
    const long index = given < runs ? given++ : -1;
    if (index < 0 || !WriteAll(j.give, std::string(reinterpret_cast<const char*>(&index), sizeof index))) {
      if (j.give >= 0) close(j.give);
      j.give = -1;
    }
  };
  for (int k = 0; k < jobs; ++k) {
    int reports[2], orders[2];
    if (pipe(reports) != 0) {
      error = std::string("cannot start a bot job: ") + std::strerror(errno);
      break;
    }
    if (pipe(orders) != 0) {
      error = std::string("cannot start a bot job: ") + std::strerror(errno);
      close(reports[0]);
      close(reports[1]);
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      error = std::string("cannot start a bot job: ") + std::strerror(errno);
      for (int fd : {reports[0], reports[1], orders[0], orders[1]}) close(fd);
      break;
    }
    if (pid == 0) {
      // The job: the runs it is given, each handed over as it ends.
      close(reports[0]);
      close(orders[1]);
      // The fork copied the caller's pipe ends for the jobs started before. If this copy of an
      // order pipe stayed open, that earlier job would never see it close and would wait for ever.
      for (auto& j : all) {
        if (j.fd >= 0) close(j.fd);
        if (j.give >= 0) close(j.give);
      }
      for (long i = 0; ReadAll(orders[0], &i, sizeof i) && i >= 0;) {
        bool failed = false;
        const RunReport r = play(i, failed);
        if (!WriteAll(reports[1], EncodeReport(i, r, failed))) _exit(1);
      }
      // _exit skips the exit handlers and the stdio buffers copied from the calling process.
      _exit(0);
    }
    // While the caller held this writing end, the read below would never report the end of the
    // job's output.
    close(reports[1]);
    close(orders[0]);
    Job& j = all[std::size_t(k)];
    j.pid = pid;
    j.fd = reports[0];
    j.give = orders[1];
    giveNext(j);
  }
  std::map<long, std::pair<RunReport, bool>> waiting;
  long next = 0;
  // If only some jobs could be started, those still play the runs, though the result is false.
  bool ok = error.empty();
  for (;;) {
    std::vector<pollfd> polls;
    for (const Job& j : all)
      if (j.fd >= 0) polls.push_back({j.fd, POLLIN, 0});
    if (polls.empty()) break;
    if (poll(polls.data(), nfds_t(polls.size()), -1) < 0) {
      if (errno == EINTR) continue;
      error = std::string("waiting for the bot jobs: ") + std::strerror(errno);
      ok = false;
      break;
    }
    for (Job& j : all) {
      if (j.fd < 0) continue;
      const auto p = std::find_if(polls.begin(), polls.end(), [&](const pollfd& q) { return q.fd == j.fd; });
      if (p == polls.end() || !(p->revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[65536];
      const ssize_t n = read(j.fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(j.fd);
        j.fd = -1;
        continue;
      }
      j.buffer.append(chunk, std::size_t(n));
      // A read may end in the middle of a record, so the rest stays in the buffer. The 5 is the
      // length of the marker, which goes with its record.
      for (std::size_t end; (end = j.buffer.find("\nend\n")) != std::string::npos;) {
        const std::string record = j.buffer.substr(0, end + 5);
        j.buffer.erase(0, end + 5);
        long index = 0;
        RunReport r;
        bool failed = false;
        if (!DecodeReport(record, index, r, failed)) {
          error = "a bot job handed over a damaged report";
          ok = false;
          continue;
        }
        waiting[index] = {std::move(r), failed};
        giveNext(j);
      }
      // If run 1 comes in before run 0, it waits while `next` is 0; once run 0 is in, both are
      // handed over and `next` becomes 2.
      while (!waiting.empty() && waiting.begin()->first == next) {
        done(next, waiting.begin()->second.first, waiting.begin()->second.second);
        waiting.erase(waiting.begin());
        ++next;
      }
    }
  }
  for (Job& j : all) {
    if (j.pid <= 0) continue;
    if (j.fd >= 0) close(j.fd);
    // Closed before the wait: a job still waiting for a run ends only when this pipe closes.
    if (j.give >= 0) close(j.give);
    int status = 0;
    while (waitpid(j.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      error = WIFSIGNALED(status) ? "a bot job died of signal " + std::to_string(WTERMSIG(status))
                                  : "a bot job ended with status " + std::to_string(WEXITSTATUS(status));
      ok = false;
    }
  }
  sigaction(SIGPIPE, &before, nullptr);
  if (ok && next != runs) {
    error = "the bot jobs handed over " + std::to_string(next) + " of " + std::to_string(runs) + " runs";
    ok = false;
  }
  return ok;
}

}  // namespace fr::bot
