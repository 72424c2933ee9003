// Times whole processes: runs a command RUNS times with its standard output
// sent to /dev/null and prints the median, fastest and slowest wall time and
// the median processor time (user + system) in seconds, then the largest peak
// resident memory of any run in kilobytes. On a machine shared
// with other work the processor time is the steadier figure. A run that exits
// non-zero (or is killed) stops the measurement, so a broken page never passes
// for a fast one.
//
//   run_median 5 -- build-bench/cli/kestrova-cli pipe n=1000000
//   -> "0.412345 0.410001 0.419876 0.405000 3848"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// Wall time of one run, or a negative value when it failed; `cpu` receives
// the child's processor time.
double RunOnce(char** command, double& cpu, long& peak_kb) {
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0) _exit(127);
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return -1;
  cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  peak_kb = usage.ru_maxrss;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "run_median: '%s' failed (status %d)\n", command[0], status);
    return -1;
  }
  return std::chrono::duration<double>(end - begin).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[2], "--") != 0 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: run_median RUNS -- COMMAND [ARGS...]\n");
    return 64;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<double> times, cpu_times;
  long peak_kb = 0;
  for (int i = 0; i < runs; ++i) {
    double cpu = 0;
    long run_peak_kb = 0;
    const double t = RunOnce(argv + 3, cpu, run_peak_kb);
    if (t < 0) return 1;
    times.push_back(t);
    cpu_times.push_back(cpu);
    peak_kb = std::max(peak_kb, run_peak_kb);
  }
  std::printf("%.6f %.6f %.6f %.6f %ld\n", Median(times),
              *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()), Median(cpu_times), peak_kb);
  return 0;
}
