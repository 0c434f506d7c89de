// Playing a series of bot runs on several cores: each job is a process of
// its own (forked), so no two runs share anything but the program's code,
// and each run is exactly the run its seed plays alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bot/bot.h"

namespace fr::bot {

// The machine's cores (at least 1): the default number of jobs.
int DefaultJobs();

// Plays runs 0..runs-1 with `play` on `jobs` processes (each given the
// next run as it finishes one) and hands each report to `done` on the calling
// process, in the order of the runs: run i once every run before it is in.
// `play` runs in a job and may set `failed` (a recording not written);
// what it writes to standard error goes through as it is. False with one
// line in `error` when a job could not be started or died.
using PlayFn = std::function<RunReport(long index, bool& failed)>;
using DoneFn = std::function<void(long index, const RunReport&, bool failed)>;
bool PlayInJobs(long runs, int jobs, const PlayFn& play, const DoneFn& done, std::string& error);

// A report as a job hands it over, and back.
std::string EncodeReport(long index, const RunReport& r, bool failed);
bool DecodeReport(const std::string& text, long& index, RunReport& out, bool& failed);

}  // namespace fr::bot
