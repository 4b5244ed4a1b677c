#pragma once
// AppLifecycle: the application's pause and quit notices, for the pieces that must save then.
// Listeners hear OnApplicationPause(paused) and OnApplicationQuit(); the desktop executable
// reports quit once as its loop ends (a window closed, or Host::RequestQuit), while the engine
// still runs.
// Listeners are not owned and remove themselves before they die. State joins StaticState.
// Main thread only.
#include <vector>

class IAppLifecycleListener {
public:
    virtual ~IAppLifecycleListener() = default;
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
};

class AppLifecycle {
public:
    static void AddListener(IAppLifecycleListener* listener);
    static void RemoveListener(IAppLifecycleListener* listener);

    // The host reports these.
    static void NotifyPause(bool paused);
    // Runs once per run; later calls do nothing.
    static void NotifyQuit();

    static void Reset();
};
