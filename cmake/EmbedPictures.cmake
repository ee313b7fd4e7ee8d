# Run as a script: writes OUTPUT, a C++ file that holds every SVG drawing in FOLDER under its file's name.
file(GLOB drawings ${FOLDER}/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM name)
    file(READ ${drawing} svg)
    string(APPEND rows "    {\"${name}\", R\"svg(${svg})svg\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"resources/pictures.h\"

#include \"platform/window/canvas.h\"

static constexpr kv::PictureSource Pictures[] = {
${rows}};

void kv::RegisterProgramPictures() {
    RegisterPictures(Pictures);
}
")
