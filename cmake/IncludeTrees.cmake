# What the layer check reads: every source and header of ours, preprocessed alone, leaves the tree of the files that
# the compiler opened for it (-H), in include-trees/. Reading the compiler's own list, the check sees through macros,
# continued lines, digraphs and headers that forward others, and each file's tree holds all it reaches.
set(INCLUDE_TREES_DIR ${PROJECT_BINARY_DIR}/include-trees)
set(checked_patterns)
foreach(area src tests tools bench)
    list(APPEND checked_patterns ${PROJECT_SOURCE_DIR}/${area}/*.cpp ${PROJECT_SOURCE_DIR}/${area}/*.hpp
         ${PROJECT_SOURCE_DIR}/${area}/*.h)
endforeach()
file(GLOB_RECURSE checked_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${checked_patterns})
list(SORT checked_files)
string(REPLACE ";" "\n" checked_list "${checked_files}")
file(CONFIGURE OUTPUT ${INCLUDE_TREES_DIR}/files.txt CONTENT "${checked_list}\n")

# Each file finds every header the game's libraries offer, so that the check, not a missing directory, says which
# it may open. The tests and the benchmarks find their own folder first, as they do when built.
set(foreign_directories)
foreach(package SYSTEM RSVG SDL X11 ZSTD)
    list(APPEND foreign_directories "$<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_INCLUDE_DIRECTORIES>")
endforeach()
set(search_src -I${PROJECT_SOURCE_DIR}/src)
set(search_tests -I${PROJECT_SOURCE_DIR}/tests -I${PROJECT_SOURCE_DIR}/src)
set(search_bench ${search_tests})
set(search_tools)

set(trees)
foreach(file IN LISTS checked_files)
    string(REGEX MATCH "^[^/]+" area ${file})
    set(tree ${INCLUDE_TREES_DIR}/${file}.tree)
    add_custom_command(
        OUTPUT ${tree}
        COMMAND sh -c [["$@" 2>"$0" || ( cat "$0" >&2 && rm -f "$0" && false )]] ${tree} ${CMAKE_CXX_COMPILER}
                -std=c++20 -x c++ -E -H -w ${search_${area}} "-I$<JOIN:${foreign_directories},;-I>" -MD -MF ${tree}.d
                -MT ${tree} ${PROJECT_SOURCE_DIR}/${file} -o /dev/null
        DEPENDS ${PROJECT_SOURCE_DIR}/${file}
        DEPFILE ${tree}.d
        COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND trees ${tree})
endforeach()
add_custom_target(include-trees ALL DEPENDS ${trees})

# Where the compiler finds the standard library: the one foreign folder that every layer may include from.
file(WRITE ${INCLUDE_TREES_DIR}/probe.cpp "#include <vector>\n")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -H ${INCLUDE_TREES_DIR}/probe.cpp -o /dev/null
                ERROR_VARIABLE probe_tree COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^\\. ([^\n]+)/vector\n" probe_line "${probe_tree}")
set(STANDARD_LIBRARY_DIR ${CMAKE_MATCH_1})
