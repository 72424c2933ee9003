#pragma once
// Runs the real kestrova-cli with its output in files of a fresh directory:
//
//   CliDir dir;  CliRun run = dir.Cli({"pipe", "--check"});
//   run.exit_code == 0; run.err starts "section check:"; dir.Read("out.json")

#include <fcntl.h>
#include <gtest/gtest.h>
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

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  CliRun Cli(const std::vector<std::string>& args) const {
    const std::string out_path = Path("stdout"), err_path = Path("stderr");
    const pid_t pid = fork();
    if (pid == 0) {
      const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      dup2(err, 2);
      setenv("LC_ALL", "C", 1);
      std::vector<char*> argv{const_cast<char*>(KESTROVA_CLI_PATH)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(KESTROVA_CLI_PATH, argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CliRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read("stdout");
    run.err = Read("stderr");
    return run;
  }

 private:
  std::string dir_;
};

}  // namespace kestrova::testing
