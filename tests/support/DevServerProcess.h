#pragma once
// DevServerProcess: runs the real development game server (tools/devserver) as a child process
// for a test, in a fresh temporary folder: settings file, SQLite data and a self-signed
// certificate made at start. Waits (bounded) for its "listening on" line; the destructor stops
// it with SIGTERM and reaps it (SIGKILL after a bounded wait). Loopback only.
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

    bool Ready() const { return port > 0; }
    int Port() const { return port; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port); }
    std::string CertFile() const { return dir.File("cert.pem"); }
    const std::string& Folder() const { return dir.Path(); }
    // Everything the server printed so far.
    std::string Output() const;

    static std::string Executable();

private:
    TempDir dir;
    pid_t pid = -1;
    int port = 0;
};
