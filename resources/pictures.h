#pragma once

namespace kv {

/// Makes each drawing in resources/pictures known by its file's name, without ".svg".
void RegisterProgramPictures();

} // namespace kv
