#pragma once
// Registers the ship-mode screens' components with the template loader. Called once by the
// game's top (RegisterGameComponents). Main thread.
void RegisterShipScreensComponents();
