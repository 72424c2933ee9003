#pragma once
// Runs the real kestrova-cli with its output in files of a fresh directory:
//
//   CliDir dir;  CliRun run = dir.Cli({"pipe", "--check"});
//   run.exit_code == 0; run.err starts "section check:"; dir.Read("out.json")
//
// KESTROVA_CLI names another build of the program to run instead (the Windows
// one), and KESTROVA_CLI_RUNNER a program that runs it (wine): the same cases
// must give the same bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrova::testing {

struct CliRun {
  int exit_code = -1;
  std::string out, err;
};

// Where a run's standard output and standard error go, when not to files of
// its directory ("" for those).
struct CliStreams {
  std::string out, err;
};

// A whole file, byte for byte.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CliDir {
 public:
  CliDir() {
    char pattern[] = "/tmp/kestrova-cli-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary directory";
    dir_ = pattern;
  }
  ~CliDir() { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  CliDir(const CliDir&) = delete;
  CliDir& operator=(const CliDir&) = delete;

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string Read(const std::string& name) const { return ReadFileBytes(Path(name)); }

  // Runs the program under LC_ALL=`lc_all`; `memory_limit` bounds its address
  // space in bytes (0: no bound). Standard output and standard error go to
  // files of the directory, or where `streams` names ("/dev/full"); the
  // program runs in the directory.
  CliRun Cli(const std::vector<std::string>& args, const char* lc_all = "C",
             rlim_t memory_limit = 0, const CliStreams& streams = {}) const {
    const std::string out_path = streams.out.empty() ? Path("stdout") : streams.out;
    const std::string err_path = streams.err.empty() ? Path("stderr") : streams.err;
    const pid_t pid = fork();
    if (pid == 0) {
      const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      dup2(err, 2);
      // Relative names in `args` are names in the directory.
      if (chdir(dir_.c_str()) != 0) _exit(126);
      setenv("LC_ALL", lc_all, 1);
      if (memory_limit != 0) {
        const rlimit limit{memory_limit, memory_limit};
        setrlimit(RLIMIT_AS, &limit);
      }
      const char* cli = std::getenv("KESTROVA_CLI");
      if (cli == nullptr || *cli == '\0') cli = KESTROVA_CLI_PATH;
      const char* runner = std::getenv("KESTROVA_CLI_RUNNER");
      std::vector<char*> argv;
      if (runner != nullptr && *runner != '\0') argv.push_back(const_cast<char*>(runner));
      argv.push_back(const_cast<char*>(cli));
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CliRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams.out.empty()) run.out = Read("stdout");
    if (streams.err.empty()) run.err = Read("stderr");
    return run;
  }

 private:
  std::string dir_;
};

}  // namespace kestrova::testing
