// The rooms where items are found: the storeroom (an item, or nothing) and
// the first-aid station (always the medkit).
#pragma once

#include "platform/engine.h"

namespace fr::item_rooms {

inline constexpr const char* kSearch = "Search";  // the search button
inline constexpr const char* kFound = "Found";    // the room's result label

TemplateRef ItemRoom();
TemplateRef MedicalRoom();

// The test subject standing in a room, wearing the hat chosen in the shop.
Object& Subject(Object& root, Vec2 at, Vec2 size);

}  // namespace fr::item_rooms
