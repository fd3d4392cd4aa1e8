# cmake -D folder=DIR -D page=FILES -D shim=FILES -D shipped=FILES -D module=FILE -P LayPlayFolder.cmake: fills the
# folder afresh, so that nothing of an older build is left to be served.
find_program(GZIP gzip REQUIRED)

file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder}/shim)
file(COPY ${page} DESTINATION ${folder})
file(COPY ${shim} DESTINATION ${folder}/shim)
if(shipped)
    file(COPY ${shipped} DESTINATION ${folder})
endif()
file(COPY_FILE ${module} ${folder}/tirvast.wasm)

# -n leaves the name and the time out, so that the same files give the same bytes.
file(GLOB_RECURSE compressible ${folder}/*.html ${folder}/*.css ${folder}/*.js ${folder}/*.mjs ${folder}/*.wasm)
foreach(file IN LISTS compressible)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(TOUCH ${folder}/.laid)
