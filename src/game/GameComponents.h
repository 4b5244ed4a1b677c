#pragma once
// The top of the game: the one place that knows every subsystem. RegisterGameComponents registers
// every component type that templates may name, the engine's and each folder's. Called once at
// start-up by the desktop executable, and by tests and tools before they load templates;
// registering twice is harmless.
void RegisterGameComponents();
