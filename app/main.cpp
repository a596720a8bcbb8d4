// The game executable: the platform's runner over the game's content.
#include "platform/backend/HeadlessRunner.h"

int main(int argc, char** argv) { return HeadlessRunner::Main(argc, argv); }
