// Memory the allocator keeps after it is freed. Large texts and trees, let go in the middle of a
// long piece of work, stay resident in the heap until something takes their place; the pictures a
// project open loads next come from mappings of their own and never do.
#pragma once

namespace core {

// Hands the free pages of the heap back to the system, for a caller that has just let go of much
// and is about to need memory of another kind. Costs a walk over the heap's free lists.
void GiveBackFreedMemory();

}  // namespace core
