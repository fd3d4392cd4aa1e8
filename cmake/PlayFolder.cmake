# The browser game as the server hands it out: build/web/play holds the page, the module runner, the game's module and
# what the desktop's build baked for the browser, each text or module with a gzip copy beside it, made here once so
# that no request waits for compression.
set(TIRVAST_PLAY_FOLDER ${CMAKE_BINARY_DIR}/play)

file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/platform/web/page/*)
set(shim_folder ${CMAKE_SOURCE_DIR}/node_modules/@bjorn3/browser_wasi_shim/dist)
file(GLOB shim_files CONFIGURE_DEPENDS ${shim_folder}/*.js)
if(NOT shim_files)
    message(FATAL_ERROR "The page's module runner is missing: run npm ci, as scripts/setup.sh does.")
endif()

# Content that the page downloads before the start, when a desktop build has baked it.
set(shipped_files "")
if(TIRVAST_BAKED_CONTENT)
    file(GLOB shipped_files CONFIGURE_DEPENDS ${TIRVAST_BAKED_CONTENT}/web/*)
endif()

add_custom_command(
    OUTPUT ${TIRVAST_PLAY_FOLDER}/.laid
    COMMAND ${CMAKE_COMMAND} -D folder=${TIRVAST_PLAY_FOLDER} "-D page=${page_files}" "-D shim=${shim_files}"
            "-D shipped=${shipped_files}"
            -D module=$<TARGET_FILE:tirvast> -P ${CMAKE_SOURCE_DIR}/cmake/LayPlayFolder.cmake
    DEPENDS ${page_files} ${shim_files} ${shipped_files} tirvast ${CMAKE_SOURCE_DIR}/cmake/LayPlayFolder.cmake
    COMMENT "Laying out the browser game in ${TIRVAST_PLAY_FOLDER}"
    VERBATIM)
add_custom_target(play ALL DEPENDS ${TIRVAST_PLAY_FOLDER}/.laid)
