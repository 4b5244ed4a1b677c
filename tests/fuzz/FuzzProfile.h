#pragma once
// FuzzProfile: the player profile the programs that write into it start from, and the rules any
// profile must keep whatever was written into it.
struct PictureCollectionBinding;

namespace Fuzz {

// A player some way into both modes, as the start screens leave a profile (first skins owned,
// another main skin owned and in use, a few coins and boosters). Everything else stored is gone.
void PlayedProfile();

// Crashes (with the broken rule) unless every value the profile reads is inside its rules:
// counts and levels not negative, flags and states in their ranges, each skin in use inside its
// table and owned, the language known, the albums' progress readable and between 0 and 1.
void CheckProfileRules();

// Crashes unless an album's records read inside its table and its progress between 0 and 1.
void CheckAlbum(const PictureCollectionBinding& binding);

}  // namespace Fuzz
