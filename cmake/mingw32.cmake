# Cross-builds for 32-bit Windows with MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
find_program(CMAKE_C_COMPILER NAMES i686-w64-mingw32-gcc-posix i686-w64-mingw32-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES i686-w64-mingw32-g++-posix i686-w64-mingw32-g++ REQUIRED)

# jni.h and jawt.h are the same in every JDK, but the building machine's has the rest only for its own system.
cmake_path(SET jdk_headers NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src/platform/windows/jdk)
set(JAVA_INCLUDE_PATH2 ${jdk_headers} CACHE PATH "Where jni_md.h and jawt_md.h are")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/run)
