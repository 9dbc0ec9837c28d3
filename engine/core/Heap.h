#pragma once
// How the process's heap gives memory back. Pictures come and go in blocks of
// megabytes (rasters, the surfaces they are made from, the driver's copies);
// left to itself the C library keeps freed blocks for later, and one small
// allocation above them keeps the whole stretch resident. Memory then follows
// the scenes that were shown, not the one on screen.
namespace engine::Heap {

// Large blocks are mapped on their own and go back to the system as soon as
// they are freed. Once, at start, before anything large is made.
void ReturnLargeBlocks();

// Hands what is free at the top and in the middle of the heap back to the
// system (after a scene's pictures went).
void Trim();

}  // namespace engine::Heap
