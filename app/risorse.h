#pragma once

// The program's resources live in a static library, whose linker would drop
// them unless something names them: every window calls this first.
void inizializzaRisorse();
