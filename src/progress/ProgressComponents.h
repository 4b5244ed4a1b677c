#pragma once
// The component types of this folder that templates may name; RegisterGameComponents calls it.
void RegisterProgressComponents();
