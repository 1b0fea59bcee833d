#include "engine/core/Log.h"

#include <cstdlib>

// Placeholder entry point until the engine loop exists.
int main() {
    engine::log("corvalon3");
    return EXIT_SUCCESS;
}
