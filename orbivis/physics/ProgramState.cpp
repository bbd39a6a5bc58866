/*
 * Owns the single ProgramState; resetState assigns a default-constructed one.
 */
#include "orbivis/physics/ProgramState.h"

namespace orbivis {
namespace {
ProgramState currentState;
}

ProgramState& state() { return currentState; }

void resetState() { currentState = ProgramState{}; }

}  // namespace orbivis
