# Writes to OUTPUT the table behind bake/oven/CodeHashes.h: a hash of each source file below CODE.
file(GLOB_RECURSE files RELATIVE ${CODE} ${CODE}/*.h ${CODE}/*.cpp)
foreach(file IN LISTS files)
    file(SHA1 ${CODE}/${file} hash)
    string(APPEND rows "    {\"${file}\", \"${hash}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"bake/oven/CodeHashes.h\"
static constexpr bake::CodeHash Rows[] = {\n${rows}};
constinit const std::span<const bake::CodeHash> bake::codeHashes = Rows;
")
