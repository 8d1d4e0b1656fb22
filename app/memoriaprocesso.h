#pragma once

// How the process keeps the memory a closed project leaves free.
namespace MemoriaProcesso {

// A project of 20,000 walls holds some hundred megabytes in many small
// blocks. Left to its defaults the C library hands the top of that heap
// back to the system as soon as the project closes, and the next project
// opened takes every page back one fault at a time: a third of opening a
// big project, and a cost that grows faster than the project. The heap
// keeps up to the bound below for the next project, and large buffers (a
// project file read whole) come from it rather than from a mapping made and
// unmade at every read. Called once at start-up, before any window exists.
void trattieniMemoriaLiberata();

}  // namespace MemoriaProcesso
