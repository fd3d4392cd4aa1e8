# The browser game's toolchain: clang for wasm32-wasi on the sysroot that scripts/web-libs builds. The sysroot holds
# WASI's C library, the C++ library built with exceptions and files, and the game's libraries, and none of this
# machine's own headers, so that nothing of the desktop leaks in.
if(NOT TIRVAST_WEB_LIBS)
    set(TIRVAST_WEB_LIBS "$ENV{TIRVAST_WEB_LIBS}")
endif()
if(NOT IS_DIRECTORY "${TIRVAST_WEB_LIBS}/lib/wasm32-wasi")
    message(FATAL_ERROR "The web build needs its libraries: set TIRVAST_WEB_LIBS to what scripts/web-libs prints.")
endif()
# Seen again by every check that CMake compiles.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIRVAST_WEB_LIBS)

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
foreach(language C CXX ASM)
    set(CMAKE_${language}_COMPILER_TARGET wasm32-wasi)
endforeach()
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_AR llvm-ar-19)
set(CMAKE_RANLIB llvm-ranlib-19)
set(CMAKE_SYSROOT "${TIRVAST_WEB_LIBS}")

# Exceptions are the browser's own; the POSIX calls that WASI leaves out come from the sysroot.
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions -include posix_extra.h")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -include posix_extra.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_C_STANDARD_LIBRARIES "-lposix_extra -lwasi-emulated-signal")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lunwind -lposix_extra -lwasi-emulated-signal")

set(CMAKE_FIND_ROOT_PATH "${TIRVAST_WEB_LIBS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${TIRVAST_WEB_LIBS}/lib/pkgconfig:${TIRVAST_WEB_LIBS}/lib/wasm32-wasi/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Static libraries: each brings what it needs itself.
set(PKG_CONFIG_ARGN --static)
