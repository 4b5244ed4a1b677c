#pragma once
// Registers the online folder's components with the template loader (GameComponents calls it).
void RegisterOnlineComponents();
