# Cross-building for a device's processor with Debian's cross compilers (crossbuild-essential-*)
# against Debian's own libraries of that architecture (the :arm64 / :armhf -dev packages,
# installed beside the native ones by `scripts/setup.sh --arch`). The including file sets
# TIDY_CROSS_TRIPLET, CMAKE_SYSTEM_PROCESSOR and TIDY_CROSS_QEMU, and may set TIDY_CROSS_QEMU_ARGS.
#
# The tests run under qemu-user as plain `qemu-<cpu> program`: the binaries find Debian's
# multiarch loader and C library (/lib/<triplet>) by themselves. Pointing qemu's -L at the cross
# toolchain's library folder instead pairs that loader with the multiarch C library, and every
# thread start then spins.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TIDY_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TIDY_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TIDY_CROSS_TRIPLET})
find_program(TIDY_CROSS_QEMU_PATH ${TIDY_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TIDY_CROSS_QEMU_PATH} ${TIDY_CROSS_QEMU_ARGS})
# pkg-config reads only that architecture's .pc files (and the architecture-free ones).
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${TIDY_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
# The build's tools (javac, java, python) are the machine's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
