#pragma once
// Plain memory blocks: zero-filled allocation, reallocation that keeps the smaller size,
// and release. Used by the growable containers and the record tables.
#include <cstddef>

namespace brevanor {

// A new block of that many bytes, zero-filled; nil for 0.
void* AllouerMemoireNulle(std::size_t taille);
// Gives the block the new size: equal sizes change nothing; otherwise a new zero-filled
// block receives the smaller of the two sizes from the old one, which is freed. A new
// size of 0 leaves no block.
void ReallouerMemoire(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille);
// Frees the block and sets the variable to nil.
void LibererMemoire(void*& bloc);

}  // namespace brevanor
