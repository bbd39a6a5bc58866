#pragma once

namespace platform {

// Clears the upper halves of the wide vector registers. Qt's drawing code
// can leave them in use; plain double arithmetic and the maths library then
// pay a state transition on every call and run several times slower on
// this thread until they are cleared. Clearing them changes no value. Call
// it before a heavy numeric loop.
void clearUpperVectorState();

}  // namespace platform
