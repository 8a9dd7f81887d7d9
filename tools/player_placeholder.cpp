// Stands in for the player executable inside the player template until the player program is
// built: it says so and fails.
#include <cstdio>

int main() {
    std::fputs("This package's player is not part of this build of Blendivore.\n", stderr);
    return 1;
}
