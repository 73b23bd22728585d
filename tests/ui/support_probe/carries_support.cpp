// A program made to carry two pieces of the test support, a double of the game's sound
// and a helper function, so that the guard of the game's binary is seen to find them.

#include "tests/support/child_process.h"
#include "tests/support/recording_sound.h"

int main(int argc, char** argv) {
    vomakl::testing::RecordingSound sound;
    sound.playMusic(argc);
    return sound.musicOpen() && argc > 1 ? static_cast<int>(vomakl::test::readFile(argv[1]).size())
                                         : 0;
}
