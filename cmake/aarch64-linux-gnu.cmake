# Cross-compiling for 64-bit ARM (a Raspberry Pi with a 64-bit system) with
# Debian's cross compiler and multiarch: the :arm64 development packages put
# their headers and libraries beside this machine's own, and the Qt tools
# that run during the build (moc, uic, rcc, lrelease) are this machine's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# GNUInstallDirs gives the multiarch library folder only to native builds;
# the package's libraries and modules belong in the arm64 one.
set(CMAKE_INSTALL_LIBDIR lib/aarch64-linux-gnu CACHE PATH "Object code libraries (lib/aarch64-linux-gnu)")

# Qt's tools come from this amd64 machine's Qt (qt6-base-dev-tools,
# qt6-l10n-tools), found through its CMake files.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config reads the arm64 libraries' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Programs the build runs (the icon drawing, the manual pages from --help)
# run under qemu with Debian's arm64 libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)

# Qt's plugin packages matter only to a static Qt. Skipping them lets
# Designer's package be found without the arm64 Designer program, whose
# package would replace this machine's own.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION ON)
