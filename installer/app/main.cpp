/*
 * Hands the process to WinMain, whose result becomes the exit code.
 */
#include "installer/app/main_window.h"

int main() {
    return kv::installer::WinMain();
}
