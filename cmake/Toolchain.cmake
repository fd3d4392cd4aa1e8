if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tirvast needs clang 19 or newer: g++ 12 destroys temporaries inside co_await twice. "
                        "Run ./play or ./check, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The browser game, built for WebAssembly by the web preset.
string(COMPARE EQUAL "${CMAKE_SYSTEM_PROCESSOR}" wasm32 TIRVAST_WEB)

add_compile_options(
    -Wall -Wextra -Werror -Wshadow-uncaptured-local -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-designated-field-initializers
    # libstdc++ 12 calls a deprecated function of its own in stable_sort.
    -Wno-deprecated-declarations
    # The game and the server must round alike.
    -ffp-contract=off
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")
if(TIRVAST_WEB)
    # As much stack as a desktop thread has, so that what runs there runs here.
    set(TIRVAST_WEB_STACK_BYTES 8388608)
    # Signals are emulated: the game's few calls to them compile and do what little the browser allows.
    add_compile_definitions(_WASI_EMULATED_SIGNAL)
    set(CMAKE_EXECUTABLE_SUFFIX .wasm)
    # The C++ library's threads are those of a page with one thread, in the library itself.
    set(CMAKE_HAVE_LIBC_PTHREAD ON CACHE INTERNAL "")
    # Its stop tokens are still among the library's experiments.
    add_compile_options(-fexperimental-library)
    add_link_options(-fexperimental-library)
    # The browser's side of the platform layer (the page's window, input, sound, drawing, files and network) is not
    # all there yet: the linker names each call to what is missing, and such a call stops the game if it is made.
    add_link_options(-Wl,--warn-unresolved-symbols)
    # The page starts the module and then calls it once a frame, so it is a library to the page, not a command.
    add_link_options(-mexec-model=reactor)
    # Left to itself the linker gives 64 KiB of stack that grows down into the game's data, which a deeper call then
    # overwrites without a fault; at the bottom of memory, going past its end faults at once.
    add_link_options(-Wl,-z,stack-size=${TIRVAST_WEB_STACK_BYTES} -Wl,--stack-first)
else()
    add_link_options(-fuse-ld=lld-19)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
