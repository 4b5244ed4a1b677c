/*
 * Launches the server executable with a settings file, learns its port from what it prints, and
 * ends it with signals. The constructor and Restart both go through Spawn, and output.txt is how
 * the child's messages come back. Spawn reports no error itself: pid and port hold the outcome, so
 * callers check Ready.
 */
#include "support/DevServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

std::string DevServerProcess::Executable() {
    return std::string(BUSPIER_BINARY_DIR) + "/tools/devserver/buspier-devserver";
}

DevServerProcess::DevServerProcess(nlohmann::json s) : settings(std::move(s)) {
    if (!settings.contains("dataFile")) settings["dataFile"] = dir.File("data.db");
    if (!settings.contains("certFile")) settings["certFile"] = dir.File("cert.pem");
    if (!settings.contains("keyFile")) settings["keyFile"] = dir.File("key.pem");
    // Port 0 lets the system pick a free port; Spawn reads the real one from the output.
    if (!settings.contains("port")) settings["port"] = 0;
    Spawn(false);
}

void DevServerProcess::Spawn(bool append) {
    std::string settingsFile = dir.File("settings.json");
    std::ofstream(settingsFile) << settings.dump(2);
    // After a restart the file still holds the earlier "listening on" line. Searching only past
    // this offset keeps Spawn from taking that line for the new server's.
    const size_t outputBefore = append ? Output().size() : 0;

    std::string exe = Executable();
    std::string outFile = dir.File("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0600);
    // File actions run in order: stdout must already point to the file when stderr is made a copy
    // of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string configFlag = "--config";
    char* argv[] = {exe.data(), configFlag.data(), settingsFile.data(), nullptr};
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) return;

    std::regex listening("listening on https://[0-9.]+:([0-9]+)");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        std::smatch m;
        std::string out = Output();
        out = out.size() > outputBefore ? out.substr(outputBefore) : std::string();
        if (std::regex_search(out, m, listening)) {
            port = std::stoi(m[1].str());
            return;
        }
        int status = 0;
        // A child that exits early is reaped here and ends the wait at once. Clearing pid keeps
        // Stop from signalling a number the system may reuse. After a timeout pid stays set, so
        // Stop can still end the child, while port 0 makes Ready false.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

DevServerProcess::~DevServerProcess() {
    Stop();
}

void DevServerProcess::Freeze() {
    if (pid > 0 && kill(pid, SIGSTOP) == 0) frozen = true;
}

void DevServerProcess::Stop() {
    if (pid <= 0) return;
    // A frozen server is cut off as a crash would: what it holds is never answered.
    kill(pid, frozen ? SIGKILL : SIGTERM);
    // Cleared so that a server started later gets SIGTERM again.
    frozen = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    // waitpid gives 0 while the child still runs. SIGKILL cannot be caught, so the blocking wait
    // after it ends.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
}

bool DevServerProcess::Restart() {
    Stop();
    // Same port, data and certificate: clients configured for it reach it again.
    if (port > 0) settings["port"] = port;
    // Ready must stay false until the new process has printed its own port.
    port = 0;
    Spawn(true);
    return Ready();
}

std::string DevServerProcess::Output() const {
    std::ifstream in(dir.File("output.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
