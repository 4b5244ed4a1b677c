#pragma once
// Registers the platform bridge's component types (GameSdk, AdsPlayManager) for templates.
void RegisterBridgeComponents();
