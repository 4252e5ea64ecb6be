# Fails on an include that crosses the layers of docs/architecture.md. The targets already keep a layer from linking
# what lies above it, but every target sees all of src/, so a header of a higher layer would still compile.
#   cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# What the files of each top-level folder may include, by folder. The rows follow the targets of src/CMakeLists.txt.
set(BASE_SEES base)
set(RECORDS_SEE records)
set(PLATFORM_SEES platform base)
set(COMMON_SEES log utils base)
set(LIBRARY_SEES lang api resource asset sound extensions ${COMMON_SEES} platform)
set(POKER_SEES poker records ${COMMON_SEES})
set(GAME_SEES game poker records ${LIBRARY_SEES})

set(SEES_base ${BASE_SEES})
set(SEES_records ${RECORDS_SEE})
set(SEES_platform ${PLATFORM_SEES})
foreach(folder log utils)
    set(SEES_${folder} ${COMMON_SEES})
endforeach()
foreach(folder lang api resource asset sound extensions)
    set(SEES_${folder} ${LIBRARY_SEES})
endforeach()
set(SEES_poker ${POKER_SEES})
set(SEES_game ${GAME_SEES})
set(SEES_main ${GAME_SEES})

# Outside platform/ a header that is not the standard library's comes only from these: the compiler's own runtime,
# and the two data formats, for the layers that link them.
set(FOREIGN_EVERYWHERE cxxabi.h)
set(DATA_FORMATS nlohmann/json.hpp nlohmann/json_fwd.hpp pugixml.hpp)
foreach(folder lang api resource asset sound extensions game main)
    set(FOREIGN_${folder} ${DATA_FORMATS})
endforeach()

function(check_file file)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    string(REGEX MATCH "^[^/]+" folder ${relative})
    if(folder STREQUAL "${relative}")
        set(folder main)
    endif()
    if(NOT DEFINED SEES_${folder})
        message(SEND_ERROR "${relative}: the folder ${folder} belongs to no layer")
        return()
    endif()

    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "\"([^/\"]+)/[^\"]*\"")
            if(NOT CMAKE_MATCH_1 IN_LIST SEES_${folder})
                message(SEND_ERROR "${relative}: ${line}: ${folder}/ may not see ${CMAKE_MATCH_1}/")
            endif()
        elseif(line MATCHES "<([^>]+)>")
            set(header ${CMAKE_MATCH_1})
            # The standard library's headers have neither a folder nor an extension.
            if(folder STREQUAL "platform" OR NOT header MATCHES "[./]" OR header IN_LIST FOREIGN_EVERYWHERE
               OR header IN_LIST FOREIGN_${folder})
                continue()
            endif()
            message(SEND_ERROR "${relative}: ${line}: ${folder}/ may not include ${header}")
        endif()
    endforeach()
endfunction()

file(GLOB_RECURSE files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.h)
foreach(file IN LISTS files)
    check_file(${file})
endforeach()
