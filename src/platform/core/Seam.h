#pragma once
// Seam<I>: how the game swaps one replaceable service (the screens a puzzle opens, the online
// start-up, the tap picker, ...). Callers always get a working object: the installed one, or the
// service's own fallback, which does nothing, logs, or asks the engine directly. No caller ever
// checks for a missing service.
//
// A service's header names its seam and declares the fallback, which its .cpp defines:
//
//     using GameScreens = Seam<IGameScreens>;
//     template <> IGameScreens& GameScreens::Fallback();
//
// Whoever installs an implementation owns it and keeps an Installation for as long as it serves;
// when the Installation ends the fallback is back (unless something else was installed since).
// Every seam joins StaticState, so a reset of the process restores every fallback. Main thread.
#include "platform/core/StaticState.h"

#include <typeinfo>

template <class I>
class Seam {
public:
    static I& Get() { return current ? *current : Fallback(); }
    // Not owned; null puts the fallback back.
    static void Install(I* service) {
        (void)joined;
        current = service;
    }
    // Puts the fallback back only when `service` is the installed one.
    static void Uninstall(I* service) {
        if (current == service) current = nullptr;
    }
    static bool IsInstalled() { return current != nullptr; }
    static void Reset() { current = nullptr; }
    // Defined by each service, in its own .cpp.
    static I& Fallback();

    // Installs `service` for the lifetime of this object.
    class Installation {
    public:
        explicit Installation(I* service) : service(service) { Install(service); }
        ~Installation() { Uninstall(service); }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        I* service;
    };

private:
    static inline I* current = nullptr;
    static inline const bool joined = StaticState::Join(typeid(I).name(), &Seam::Reset);
};
