#pragma once
// Registers the main-mode screens' components with the template loader. Called once by the
// game's top (RegisterGameComponents). Main thread.
void RegisterMainScreensComponents();
