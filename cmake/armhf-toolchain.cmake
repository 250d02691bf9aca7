# SPDX-License-Identifier: GPL-2.0-only
# Cross build for 32-bit ARM Linux, hard-float (armhf, ARMv7), on a Debian
# host with the armhf multiarch libraries installed.
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
#
# ctest then runs every test binary through qemu-arm (user-mode emulation).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)

set(TAVLET_ARMHF_TRIPLET arm-linux-gnueabihf)

set(CMAKE_C_COMPILER ${TAVLET_ARMHF_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TAVLET_ARMHF_TRIPLET}-g++)
find_program(TAVLET_ARMHF_STRIP ${TAVLET_ARMHF_TRIPLET}-strip)
if(TAVLET_ARMHF_STRIP)
  set(CMAKE_STRIP ${TAVLET_ARMHF_STRIP} CACHE FILEPATH "armhf strip")
endif()

# Debian multiarch layout: armhf libraries in /usr/lib/arm-linux-gnueabihf,
# architecture-specific headers in /usr/include/arm-linux-gnueabihf, and the
# cross toolchain's own C library and libstdc++ in /usr/arm-linux-gnueabihf.
set(CMAKE_LIBRARY_ARCHITECTURE ${TAVLET_ARMHF_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${TAVLET_ARMHF_TRIPLET} /)
set(CMAKE_SYSTEM_LIBRARY_PATH
    /usr/lib/${TAVLET_ARMHF_TRIPLET} /lib/${TAVLET_ARMHF_TRIPLET})
set(CMAKE_SYSTEM_INCLUDE_PATH /usr/include/${TAVLET_ARMHF_TRIPLET} /usr/include)
# Never pick up the host's libraries by accident.
set(CMAKE_IGNORE_PATH
    /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu
    /usr/include/x86_64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must describe the armhf libraries, not the host's.
set(ENV{PKG_CONFIG_LIBDIR}
    "/usr/lib/${TAVLET_ARMHF_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Every test binary (and gtest discovery) runs through the emulator; -L makes
# the cross toolchain's dynamic loader the program's interpreter. That loader
# must get the C library it was built with: the host's cache would otherwise
# hand it the multiarch libc6:armhf, a different build, and a fork() in the
# program then crashes the child. LD_LIBRARY_PATH (set for the emulated
# program only) puts the cross C library and libstdc++ first; curses and the
# other armhf libraries still come from /usr/lib/arm-linux-gnueabihf.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-arm;-L;/usr/${TAVLET_ARMHF_TRIPLET};-E;LD_LIBRARY_PATH=/usr/${TAVLET_ARMHF_TRIPLET}/lib)
