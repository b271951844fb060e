# Stands in for the NDK's toolchain file where no NDK can be installed: it declares what the
# NDK's declares for the game's build (ANDROID, the ABI, compilers for an ARM target, searches
# confined below the find roots) and nothing else, so configuring the tree for Android finds
# every target the phone build would link, or fails as the phone build would.
set(CMAKE_SYSTEM_NAME Linux)  # "Android" would make CMake look for an NDK
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ANDROID ON)
set(ANDROID_ABI arm64-v8a)
set(ANDROID_PLATFORM android-23)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Nothing of the build machine is found: only what the build adds to the find roots.
set(CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR}/openssl/none)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
