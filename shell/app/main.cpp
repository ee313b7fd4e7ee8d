/*
 * Hands control to WinMain, whose result becomes the exit code.
 */
#include "shell/app/start_up.h"

int main() {
    return kv::shell::WinMain();
}
