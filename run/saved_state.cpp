#include "run/saved_state.h"

#include "run/stored_values.h"

namespace fr {

// In Awake: every Awake of a level comes before any Start, and the
// behaviours read the store from their Start on.
void SavedState::Awake() { ReadSavedState(engine()); }

}  // namespace fr
