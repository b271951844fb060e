# 64-bit ARM (arm64, aarch64), as on most phones.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FREECELL_CROSS_TRIPLET aarch64-linux-gnu)
set(FREECELL_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/CrossDebian.cmake)
