# SDL2 is only the yardstick of this benchmark; the engine does not use it.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(bench_${name} PRIVATE PkgConfig::SDL2)
