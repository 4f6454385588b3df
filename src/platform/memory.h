#pragma once

/// The process's own heap.
namespace platform::Memory {

/// Gives the system back the pages that the heap holds free. The heap keeps them otherwise, so that a frame that frees
/// and takes back blocks does not pay for fresh pages each time; once a great deal has been let go, as between two
/// cases of the game, that is the wrong trade, because the holes that each leaves behind only add up.
void GiveBackFree();

}  // namespace platform::Memory
