# Cross builds with Debian's cross compilers and the target's multiarch libraries
# (dpkg --add-architecture; scripts/install-deps.sh ARCH installs them). What the build runs
# (the picture and sound generators, test discovery) and the tests run under qemu.
# Included by the toolchain files, which set FREECELL_CROSS_TRIPLET and FREECELL_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${FREECELL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${FREECELL_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${FREECELL_CROSS_TRIPLET})
set(CMAKE_CROSSCOMPILING_EMULATOR ${FREECELL_CROSS_QEMU})

# pkg-config reads the target's .pc files only. libpq-dev cannot be installed beside the
# build machine's, so scripts/test-arm.sh unpacks the target's copy into build/ (a fixed
# place: try_compile reads this file again from folders of its own).
get_filename_component(_target_libpq "${CMAKE_CURRENT_LIST_DIR}/../build/target-libpq/${FREECELL_CROSS_TRIPLET}" ABSOLUTE)
set(ENV{PKG_CONFIG_LIBDIR}
    "${_target_libpq}/usr/lib/${FREECELL_CROSS_TRIPLET}/pkgconfig:/usr/lib/${FREECELL_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")

# The only JDK is the build machine's: the JNI layer and its test stay with the native build.
set(CMAKE_DISABLE_FIND_PACKAGE_JNI ON)
