# The presets' toolchain: the newest suitable clang, unless CXX names a compiler.
if(NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-19 clang++-18 clang++-17 clang++-16 clang++ c++)
endif()
