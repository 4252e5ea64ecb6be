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
set(ALL_FOLDERS base records platform log utils lang api resource asset sound extensions poker game)

# Outside platform/ a header that is not the standard library's comes only from these: the compiler's own runtime,
# and the two data formats, for the layers that link them.
set(FOREIGN_EVERYWHERE cxxabi.h)
set(DATA_FORMATS nlohmann/json.hpp nlohmann/json_fwd.hpp pugixml.hpp)
foreach(folder lang api resource asset sound extensions game main)
    set(FOREIGN_${folder} ${DATA_FORMATS})
endforeach()

# Inside game/, the views lie above the topics. A topic (its proxies, commands and records) includes no view but the
# records and name lists that both share; only the facade and the runner, which register the mediators, see them all.
set(VIEW_HEADERS_TOPICS_SEE
    game/view/ui/TutorialPopupDataVO.hpp
    game/view/med/ControlledTriggerList.hpp
    game/view/med/popup/InteractiveInformationParams.hpp
    game/view/med/popup/PopupQueueParamVO.hpp
    # What a phone's services would draw themselves: the links and services show notices there.
    game/view/med/popup/ServicePanels.hpp
    # The peek command hides the room's control bar.
    game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp)
set(FILES_THAT_WIRE_VIEWS game/GameFacade.cpp game/GameRunner.cpp)
# A view of view/ui retrieves no proxy, runs no command and knows no mediator: its mediator hands it values and hears
# its events, and its fonts and colours are in game/asset/Theme.hpp. These are what it may see of its mediator.
set(MEDIATOR_HEADERS_VIEWS_SEE game/view/med/ControlledTriggerList.hpp
    game/view/med/popup/InteractiveInformationParams.hpp)

function(check_game_include relative header)
    if(relative MATCHES "^game/view/ui/")
        if(header MATCHES "Proxy\\.hpp$")
            message(SEND_ERROR "${relative}: ${header}: a view retrieves no proxy")
        elseif(header MATCHES "(CMD|Commands)\\.hpp$")
            message(SEND_ERROR "${relative}: ${header}: a view runs no command")
        elseif(header MATCHES "^game/view/med/" AND NOT header IN_LIST MEDIATOR_HEADERS_VIEWS_SEE)
            message(SEND_ERROR "${relative}: ${header}: a view knows no mediator")
        endif()
    elseif(NOT relative MATCHES "^game/view/" AND header MATCHES "^game/view/"
           AND NOT header IN_LIST VIEW_HEADERS_TOPICS_SEE AND NOT relative IN_LIST FILES_THAT_WIRE_VIEWS)
        message(SEND_ERROR "${relative}: ${header}: game topics see no view")
    endif()
endfunction()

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
        # Our own headers are named from src/, in quotes or in angle brackets alike.
        if(line MATCHES "[\"<](([^/\">]+)/[^\">]*)[\">]" AND CMAKE_MATCH_2 IN_LIST ALL_FOLDERS)
            set(header ${CMAKE_MATCH_1})
            set(top ${CMAKE_MATCH_2})
            if(NOT top IN_LIST SEES_${folder})
                message(SEND_ERROR "${relative}: ${line}: ${folder}/ may not see ${top}/")
            elseif(header MATCHES "(^|/)\\.\\.?/")
                message(SEND_ERROR "${relative}: ${line}: an include names its header from src/, straight")
            elseif(folder STREQUAL "game")
                check_game_include(${relative} ${header})
            endif()
        elseif(line MATCHES "\"")
            message(SEND_ERROR "${relative}: ${line}: an include in quotes names our own header from src/")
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
