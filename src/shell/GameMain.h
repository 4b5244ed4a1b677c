#pragma once
// GameMain: the start object of the "Start" scene. A returning player sees the start screen; a
// brand-new player (stored level 0) is dropped straight into the first level.
#include "platform/core/Component.h"

class GameMain : public Component {
public:
    static constexpr const char* kStartViewPath = "UI/StartView";

    void Start() override;
    const char* TypeName() const override { return "GameMain"; }
};
