# 32-bit ARM (armeabi-v7a on Android): Debian's arm-linux-gnueabihf cross compilers, run with
# qemu. File offsets are 64-bit: under qemu the host kernel's directory positions are 64-bit
# (ext4 hands out 64-bit hashes), and the C library's 32-bit readdir fails on them with
# EOVERFLOW (an asset folder reads as empty) unless its 64-bit calls are used.
set(TIDY_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TIDY_CROSS_QEMU qemu-arm)
# Emulated as a processor without NEON: Mesa's software renderer compiles its drawing code for
# the processor it is told of, and under qemu-arm's NEON emulation two drawing tests' pixels
# came out wrong (a plain SDL program drew the same wrong pixels). Debian's armhf code does not
# assume NEON, and SDL picks its plain paths where the processor has none.
set(TIDY_CROSS_QEMU_ARGS -cpu cortex-r5f)
set(CMAKE_C_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
set(CMAKE_CXX_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
