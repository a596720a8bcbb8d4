// The game executable: the platform's runner over the game's content, in the
// desktop window unless run headless.
#include "platform/backend/HeadlessRunner.h"
#include "platform/backend/desktop/DesktopRunner.h"

int main(int argc, char** argv) { return HeadlessRunner::Main(argc, argv, &DesktopRunner::Run); }
