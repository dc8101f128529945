# 32-bit ARM (armeabi-v7a on Android): Debian's arm-linux-gnueabihf cross compilers, run with
# qemu. File offsets and inode numbers are 64-bit: a 64-bit host's file system hands out inode
# numbers that do not fit 32 bits, and readdir/stat on them fail with EOVERFLOW under qemu
# (std::filesystem's directory walk among them) unless the C library's 64-bit calls are used.
set(TIDY_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TIDY_CROSS_QEMU qemu-arm)
set(CMAKE_C_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
set(CMAKE_CXX_FLAGS_INIT -D_FILE_OFFSET_BITS=64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
