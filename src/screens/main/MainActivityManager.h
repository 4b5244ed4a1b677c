#pragma once
// MainActivityManager: the holder of the start screen's extra activity buttons. No activity
// uses it yet: it registers as the instance and hides its own object when it starts, and its
// button handlers do nothing. Main thread only.
#include "platform/ui/UiBehaviour.h"

class MainActivityManager : public UiBehaviour {
public:
    static MainActivityManager* Instance();
    static void Reset();

    const char* TypeName() const override { return "MainActivityManager"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
