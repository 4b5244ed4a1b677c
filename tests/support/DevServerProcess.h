#pragma once
// DevServerProcess: runs the real development game server (tools/devserver) as a child process
// for a test, in a fresh temporary folder: settings file, SQLite data and a self-signed
// certificate made at start. Waits (bounded) for its "listening on" line; the destructor stops
// it with SIGTERM and reaps it (SIGKILL after a bounded wait). Stop and Restart let a test take
// the server away and bring it back on the same port with the same data. Loopback only.
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <sys/types.h>
#include <string>

class DevServerProcess {
public:
    // `settings` is written as the settings file; the data, certificate and key files are put in
    // the temporary folder unless the settings name them.
    explicit DevServerProcess(nlohmann::json settings);
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool Ready() const { return port > 0 && pid > 0; }
    // Holds the server still (SIGSTOP): requests connect but get no answer; a Stop after it
    // kills the server, so the requests it held are never answered.
    void Freeze();
    // Stops the server (a no-op when it is not running).
    void Stop();
    // Starts it again on the same port, data file and certificate; false when it did not come up.
    bool Restart();
    int Port() const { return port; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port); }
    std::string CertFile() const { return dir.File("cert.pem"); }
    const std::string& Folder() const { return dir.Path(); }
    // Everything the server printed so far.
    std::string Output() const;

    static std::string Executable();

private:
    void Spawn(bool append);

    nlohmann::json settings;
    TempDir dir;
    pid_t pid = -1;
    bool frozen = false;
    int port = 0;
};
