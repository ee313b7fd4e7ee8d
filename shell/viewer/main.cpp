// KVVIEW.EXE [FILE] shows a help file or a text, without Korvane itself. The file is named as the host does.
#include "platform/help/help.h"
#include "platform/system/drives.h"
#include "platform/window/loop.h"
#include "resources/pictures.h"

int main(int count, char** arguments) {
    const kv::Application application("korvane-help");
    kv::RegisterProgramPictures();
    kv::WinHelp(count > 1 ? kv::FromHostPath(std::filesystem::absolute(arguments[1])) : "KVHELP.HLP",
                kv::HELP_INDEX);
    kv::DispatchUntil([] { return !kv::IsHelpOpen(); });
    kv::WinHelp("", kv::HELP_QUIT);
}
