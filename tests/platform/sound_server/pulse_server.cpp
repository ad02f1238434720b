// Starting and stopping the test's own PulseAudio server, and recording its monitor with parec.
#include "pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/system_clock.h"

namespace quintaro {
namespace {

double Now() {
  return SystemClock().MonotonicSeconds();
}

// Runs `argv` with `env` added, its output to `log` (or nowhere); returns its pid.
pid_t Spawn(const std::vector<std::string>& argv,
            const std::vector<std::pair<std::string, std::string>>& env, const std::string& log,
            int stdout_fd = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // A test or benchmark that dies on the way takes its server and recorder with it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  const int null_fd = open("/dev/null", O_RDWR);
  const int log_fd = log.empty() ? null_fd : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(null_fd, STDIN_FILENO);
  dup2(stdout_fd >= 0 ? stdout_fd : log_fd, STDOUT_FILENO);
  dup2(log_fd, STDERR_FILENO);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

int Run(const std::vector<std::string>& argv,
        const std::vector<std::pair<std::string, std::string>>& env) {
  const pid_t pid = Spawn(argv, env, "");
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StopChild(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

PulseServer::PulseServer(int rate) : rate_(rate) {
  std::string name = (std::filesystem::temp_directory_path() / "quintaro-pulse-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) return;
  folder_ = name;
  const std::string socket = folder_ + "/native";
  server_ = "unix:" + socket;
  // In the foreground as a child of the test, never as the machine's or the user's server: its
  // own runtime folder and home, no configuration read, no idle exit.
  pid_ = Spawn(
      {"pulseaudio", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "-n",
       "--log-level=error", "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
       "--load=module-null-sink sink_name=" + std::string(kSink) +
           " format=float32le channels=1 rate=" + std::to_string(rate)},
      {{"XDG_RUNTIME_DIR", folder_}, {"HOME", folder_}}, folder_ + "/server.log");
  if (pid_ < 0) return;
  const double deadline = Now() + 10;
  while (Now() < deadline) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;  // not installed, or it could not start
      return;
    }
    if (Run({"pactl", "-s", server_, "info"}, {{"HOME", folder_}}) == 0) {
      ok_ = true;
      return;
    }
    usleep(20000);
  }
}

PulseServer::~PulseServer() {
  StopChild(pid_);
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::vector<std::pair<std::string, std::string>> PulseServer::ClientEnv() const {
  return {{"SDL_AUDIODRIVER", "pulseaudio"},
          {"PULSE_SERVER", server_},
          {"PULSE_SINK", kSink},
          {"XDG_RUNTIME_DIR", folder_}};
}

void PulseServer::UseInThisProcess() const {
  for (const auto& [name, value] : ClientEnv()) setenv(name.c_str(), value.c_str(), 1);
}

MonitorRecording::MonitorRecording(const PulseServer& server) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return;
  pid_ =
      Spawn({"parec", "-s", server.server(), "-d", server.monitor(), "--raw", "--format=float32le",
             "--channels=1", "--rate=" + std::to_string(server.rate()), "--latency-msec=5"},
            {}, "", pipe_fds[1]);
  close(pipe_fds[1]);
  fd_ = pipe_fds[0];
  reader_ = std::thread([this] { Read(); });
}

MonitorRecording::~MonitorRecording() {
  Stop();
}

void MonitorRecording::Read() {
  std::vector<char> bytes;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const double at = Now();
    bytes.insert(bytes.end(), buffer, buffer + n);
    const size_t whole = bytes.size() / sizeof(float);
    std::lock_guard lock(mutex_);
    const size_t had = samples_.size();
    samples_.resize(whole);
    std::memcpy(samples_.data() + had, bytes.data() + had * sizeof(float),
                (whole - had) * sizeof(float));
    if (whole > had) arrivals_.emplace_back(whole, at);
  }
}

bool MonitorRecording::WaitStarted(double timeout) {
  const double deadline = Now() + timeout;
  while (Now() < deadline) {
    {
      std::lock_guard lock(mutex_);
      if (!samples_.empty()) return true;
    }
    usleep(5000);
  }
  return false;
}

void MonitorRecording::Stop() {
  StopChild(pid_);
  pid_ = -1;
  if (reader_.joinable()) reader_.join();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::vector<float> MonitorRecording::Samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}

double MonitorRecording::ArrivalOf(size_t index) const {
  std::lock_guard lock(mutex_);
  for (const auto& [held, at] : arrivals_) {
    if (index < held) return at;
  }
  return -1;
}

}  // namespace quintaro
