# 32-bit ARM (armhf, ARMv7 with hardware floating point), as on older phones.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(FREECELL_CROSS_TRIPLET arm-linux-gnueabihf)
set(FREECELL_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/CrossDebian.cmake)
