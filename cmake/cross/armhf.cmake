# 32-bit ARM (armeabi-v7a on Android): Debian's arm-linux-gnueabihf cross compilers, run with
# qemu. File offsets are 64-bit: under qemu the host kernel's directory positions are 64-bit
# (ext4 hands out 64-bit hashes), and the C library's 32-bit readdir fails on them with
# EOVERFLOW (an asset folder reads as empty) unless its 64-bit calls are used.
set(TIDY_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TIDY_CROSS_QEMU qemu-arm)
set(CMAKE_C_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
set(CMAKE_CXX_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
