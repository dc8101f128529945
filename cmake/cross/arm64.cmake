# 64-bit ARM (arm64-v8a on Android): Debian's aarch64-linux-gnu cross compilers, run with qemu.
set(TIDY_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TIDY_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
