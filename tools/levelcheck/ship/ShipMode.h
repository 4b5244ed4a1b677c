#pragma once
// ShipMode: the ship grid's entry in the level checker's list of modes: recognise a ship level
// file, decide it (pure model search, then the winning taps confirmed through the real scene),
// play given taps through the real scene, generate a level. Main thread (the scene runs on it).
// Bad files come back as reports, never as exceptions.
#include "LevelMode.h"
#include "config/ShipLevelCfg.h"
#include "ship/ShipSolver.h"

namespace ShipMode {
LevelReport Check(const std::string& file, const CheckOptions& options);
PlayReport Play(const std::string& file, const std::string& taps);
bool Recognises(const std::string& file);
// The profile of a readable level, from the model alone.
DifficultyProfile Profile(const ShipLevelCfg& level, const ShipSolution& solution);
}  // namespace ShipMode
