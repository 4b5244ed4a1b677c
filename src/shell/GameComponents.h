#pragma once
// Registers every component type that templates may name: the engine's and each subsystem's.
// Called once at start-up by the desktop executable, and by tests before loading templates.
void RegisterGameComponents();

// One per subsystem folder; each lives in that folder.
void RegisterShellComponents();
void RegisterProgressComponents();
void RegisterBusComponents();
void RegisterShipComponents();
void RegisterMainScreenComponents();
void RegisterShipScreenComponents();
void RegisterWidgetComponents();
void RegisterOnlineComponents();
void RegisterBridgeComponents();
