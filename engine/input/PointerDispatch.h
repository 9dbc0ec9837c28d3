#pragma once
// The pointer callbacks. Each call takes a pointer whose position has already
// been updated, hit-tests where needed and calls every live component of the
// objects concerned:
//  - Down goes to the object under the press; it becomes the pressed object.
//  - Drag goes to the pressed object, at most once a frame, while it moves held.
//  - Up goes to the pressed object when the press ends; UpAsButton too when the
//    press ends over the object where it began.
//  - Enter/Exit follow the object under the pointer: always for the mouse, and
//    for a finger from its press to its release.
// Objects destroyed or deactivated meanwhile are skipped (handles go null).
#include "engine/input/PointerState.h"

namespace engine::PointerDispatch {

void Down(PointerState& pointer);
void Moved(PointerState& pointer);
void FlushDrag(PointerState& pointer);
void Up(PointerState& pointer);
// The mouse left the window: nothing is under it any more.
void Leave(PointerState& pointer);

}  // namespace engine::PointerDispatch
