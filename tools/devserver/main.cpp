// buspier-devserver: a game server for one machine. Reads its settings, makes a self-signed
// certificate when none exists, listens on 127.0.0.1 (any free port unless told) and prints
// "devserver: listening on https://HOST:PORT" once it accepts connections. SIGINT or SIGTERM
// stops it.
#include "DevServer.h"
#include "DevServerSettings.h"
#include "DevServerStore.h"
#include "SelfSignedCertificate.h"

#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
    DevServerSettings settings;
    std::string error;
    if (!settings.ApplyArguments(argc, argv, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 2;
    }
    if (settings.certFile.empty()) settings.certFile = "devserver-cert.pem";
    if (settings.keyFile.empty()) settings.keyFile = "devserver-key.pem";
    if (std::string problem = settings.Validate(); !problem.empty()) {
        std::fprintf(stderr, "devserver: %s\n", problem.c_str());
        return 2;
    }
    if (!std::filesystem::exists(settings.certFile) && !std::filesystem::exists(settings.keyFile)) {
        if (!SelfSignedCertificate::Write(settings.certFile, settings.keyFile, error)) {
            std::fprintf(stderr, "devserver: %s\n", error.c_str());
            return 1;
        }
        std::printf("devserver: made a self-signed certificate %s\n", settings.certFile.c_str());
    }

    DevServerStore store;
    if (!store.Open(settings.dataFile, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }

    // Signals are taken by one waiting thread, which stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    httplib::SSLServer server(settings.certFile.c_str(), settings.keyFile.c_str());
    if (!server.is_valid()) {
        std::fprintf(stderr, "devserver: cannot load %s / %s\n", settings.certFile.c_str(),
                     settings.keyFile.c_str());
        return 1;
    }
    DevServer routes(settings, store);
    routes.Install(server);

    int port = settings.port;
    if (port == 0) {
        port = server.bind_to_any_port(settings.host);
    } else if (!server.bind_to_port(settings.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "devserver: cannot listen on %s:%d\n", settings.host.c_str(),
                     settings.port);
        return 1;
    }

    std::thread stopper([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    });
    std::printf("devserver: listening on https://%s:%d\n", settings.host.c_str(), port);
    std::fflush(stdout);
    bool ok = server.listen_after_bind();
    // Wakes the signal thread when the server ended on its own.
    kill(getpid(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}
