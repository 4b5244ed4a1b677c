#pragma once
// Registration of the engine layer's component types, one function per folder.
void RegisterPlatformComponents();
void RegisterPhysicsComponents();
void RegisterUiComponents();
void RegisterRenderComponents();
void RegisterAudioComponents();
