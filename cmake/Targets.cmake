# Every target shares one precompiled header of the standard library.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(boxcar-precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(boxcar-precompiled PRIVATE
    <algorithm> <any> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# boxcar_sources(<variable> <directory>...): the sources below those directories.
function(boxcar_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# boxcar_library(<name> <directory>...): a static library of everything below those directories.
function(boxcar_library name)
    boxcar_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM boxcar-precompiled)
endfunction()

# boxcar_package(<name> <module>...): the target PkgConfig::<name>, without the modules' own compiler switches,
# which would set the precompiled header aside.
function(boxcar_package name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS)
endfunction()
