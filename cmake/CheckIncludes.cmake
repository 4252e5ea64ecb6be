# Fails on an include that crosses the layers of docs/architecture.md. The targets already keep a layer from linking
# what lies above it, but every target sees all of src/, so a header of a higher layer would still compile.
#   cmake -DROOT=<source dir> -DTREES=<include-trees> -DSTANDARD_LIBRARY=<dir> -P CheckIncludes.cmake
# It reads what the compiler opened for each file (cmake/IncludeTrees.cmake), so a rule holds for all that a file
# reaches, through any header between.
cmake_minimum_required(VERSION 3.25)

# What the files of each top-level folder may reach, by folder. The rows follow the targets of src/CMakeLists.txt.
set(BASE_SEES base)
set(RECORDS_SEE records base)
set(PLATFORM_SEES platform base)
set(COMMON_SEES log utils base)
set(LIBRARY_SEES lang api resource asset sound extensions ${COMMON_SEES} platform)
set(POKER_SEES poker records ${COMMON_SEES})
set(GAME_SEES game poker records ${LIBRARY_SEES})
set(ALL_FOLDERS base records platform log utils lang api resource asset sound extensions poker game main)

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
# The tests and the tools may take what they like from src/ (named from there, as everything is), but nothing of
# src/ reaches them.
set(SEES_tests ${ALL_FOLDERS} tests)
set(SEES_bench ${ALL_FOLDERS} tests bench)
set(SEES_tools ${ALL_FOLDERS} tools)

# Outside platform/ (and the tests and tools, which drive it) a file reaches no foreign header but the standard
# library's and, for the layers that link them, the two data formats.
set(FOREIGN_ANYWHERE platform tests bench tools)
set(DATA_FORMATS nlohmann/json.hpp nlohmann/json_fwd.hpp pugixml.hpp)
foreach(folder lang api resource asset sound extensions game main)
    set(FOREIGN_${folder} ${DATA_FORMATS})
endforeach()

# Inside game/, the views lie above the topics. A topic (its proxies, commands and records) reaches no view but the
# records and name lists that both share; only the facade and the runner, which register the mediators, see them all.
set(VIEW_HEADERS_TOPICS_SEE
    game/view/ui/TutorialPopupDataVO.hpp
    game/view/med/ControlledTriggerList.hpp
    game/view/med/popup/InteractiveInformationParams.hpp
    game/view/med/popup/PopupQueueParamVO.hpp
    # What a phone's services would draw themselves: the links and services show notices there.
    game/view/med/popup/ServicePanels.hpp)
set(FILES_THAT_WIRE_VIEWS game/GameFacade.cpp game/GameRunner.cpp)
# A view of view/ui retrieves no proxy, runs no command, knows no mediator and keeps no betting rule: its mediator
# hands it values and hears its events, and its fonts and colours are in game/asset/Theme.hpp. These are what it may
# see of its mediator.
set(MEDIATOR_HEADERS_VIEWS_SEE game/view/med/ControlledTriggerList.hpp
    game/view/med/popup/InteractiveInformationParams.hpp)
# The views that reach the facade, and why (docs/architecture.md says it too).
set(VIEWS_THAT_SEE_THE_FACADE)

# Sets `problem` to what is wrong with the game file `relative` reaching our header `header`, or to nothing.
function(game_problem relative header)
    set(problem "" PARENT_SCOPE)
    if(relative MATCHES "^game/view/ui/")
        if(header MATCHES "Proxy\\.[a-z]+$")
            set(problem "a view retrieves no proxy" PARENT_SCOPE)
        elseif(header MATCHES "(CMD|Commands)\\.[a-z]+$")
            set(problem "a view runs no command" PARENT_SCOPE)
        elseif((header MATCHES "^game/view/med/" OR header MATCHES "Med\\.[a-z]+$")
               AND NOT header IN_LIST MEDIATOR_HEADERS_VIEWS_SEE)
            set(problem "a view knows no mediator" PARENT_SCOPE)
        elseif(header MATCHES "^poker/table/")
            set(problem "a view keeps no betting rule: the engine's table is its mediator's to ask" PARENT_SCOPE)
        elseif(header STREQUAL "game/GameFacade.hpp" AND NOT relative IN_LIST VIEWS_THAT_SEE_THE_FACADE)
            set(problem "a view sends nothing through the facade: its mediator does" PARENT_SCOPE)
        endif()
    elseif(NOT relative MATCHES "^game/view/" AND header MATCHES "^game/view/"
           AND NOT header IN_LIST VIEW_HEADERS_TOPICS_SEE AND NOT relative IN_LIST FILES_THAT_WIRE_VIEWS)
        set(problem "game topics see no view" PARENT_SCOPE)
    endif()
endfunction()

# The folder whose rules a file of ours follows, named from the source dir: src/<folder>/..., or tests, tools, bench.
function(folder_of path variable)
    if(path MATCHES "^src/([^/]+)/")
        set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(path MATCHES "^src/")
        set(${variable} main PARENT_SCOPE)
    elseif(path MATCHES "^([^/]+)/")
        set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
    endif()
endfunction()

function(report text)
    set_property(GLOBAL APPEND PROPERTY CROSSINGS "${text}")
endfunction()

function(check_file relative)
    folder_of(${relative} folder)
    if(NOT DEFINED SEES_${folder})
        report("${relative}: the folder ${folder} belongs to no layer")
        return()
    endif()
    string(REGEX REPLACE "^src/" "" short ${relative})

    # A line of the tree is the file's depth below ours in dots, then its path as the compiler formed it.
    file(STRINGS ${TREES}/${relative}.tree lines REGEX "^\\.+ ")
    set(opened_0 ${relative})
    set(foreign_depth 100000)
    foreach(line IN LISTS lines)
        string(FIND "${line}" " " depth)
        # What a foreign header opens in turn is its own affair.
        if(depth GREATER foreign_depth)
            continue()
        endif()
        set(foreign_depth 100000)
        math(EXPR parent_depth "${depth} - 1")
        set(parent ${opened_${parent_depth}})
        math(EXPR start "${depth} + 1")
        string(SUBSTRING "${line}" ${start} -1 raw)
        cmake_path(NORMAL_PATH raw OUTPUT_VARIABLE path)
        cmake_path(IS_PREFIX ROOT "${path}" NORMALIZE ours)
        if(ours)
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${ROOT} OUTPUT_VARIABLE header)
            set(opened_${depth} ${header})
            if(NOT raw STREQUAL path)
                report("${parent}: includes ${header} by ${raw}: name a header straight from src/ or tests/")
            endif()
            folder_of(${header} top)
            if(NOT top IN_LIST SEES_${folder})
                report("${relative}: reaches ${header} (through ${parent}): ${folder}/ may not see ${top}/")
            elseif(folder STREQUAL "game")
                string(REGEX REPLACE "^src/" "" short_header ${header})
                game_problem(${short} ${short_header})
                if(problem)
                    report("${relative}: reaches ${header} (through ${parent}): ${problem}")
                endif()
            endif()
        else()
            set(foreign_depth ${depth})
            cmake_path(GET path PARENT_PATH directory)
            if(folder IN_LIST FOREIGN_ANYWHERE OR directory STREQUAL STANDARD_LIBRARY)
                continue()
            endif()
            set(allowed FALSE)
            foreach(format IN LISTS FOREIGN_${folder})
                if(path MATCHES "/${format}$")
                    set(allowed TRUE)
                endif()
            endforeach()
            if(NOT allowed)
                report("${relative}: reaches ${path} (through ${parent}): ${folder}/ may not include it")
            endif()
        endif()
    endforeach()
endfunction()

file(STRINGS ${TREES}/files.txt files)
foreach(file IN LISTS files)
    check_file(${file})
endforeach()
get_property(crossings GLOBAL PROPERTY CROSSINGS)
if(crossings)
    list(LENGTH crossings count)
    foreach(crossing IN LISTS crossings)
        message(NOTICE "${crossing}")
    endforeach()
    message(FATAL_ERROR "${count} includes cross the layers")
endif()
