#pragma once
// AppLifecycle: the application's pause and quit, as the host reports them and as the game asks
// for them. Listeners hear OnApplicationPause(paused) and OnApplicationQuit(); the desktop
// executable reports quit once as its loop ends, and ends its loop at the next frame once
// RequestQuit was called (the profile is written through at every change, so nothing is lost).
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

    // The game asks the application to end (the loading view's quit button).
    static void RequestQuit();
    static bool QuitRequested();

    static void Reset();
};
