# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes point down the layers of the game, and that no model
# folder includes a widget or GUI header:
#
#   cmake -DROOT=<source folder> [-DSTAMP=<file>] -P tools/check_layers.cmake
#
# The folders from the bottom up; a file may include its own folder and the
# folders below it, never one above it nor one beside it on the same floor.
# The first five floors are the model, which links Qt Core only: a header of
# Qt GUI, Qt Widgets or Qt Print Support has no place there, even when named
# with its module folder (the model's include path holds the root of Qt's
# headers). Fails with every offending include listed; on success touches
# STAMP, so that the build runs the check again only after a change.
cmake_minimum_required(VERSION 3.25)

set(floors
    "system"
    "game"
    "settings"
    "records"
    "rules"
    "platform"
    "board;dialogs"
    "app")
set(model_floors 5)

if(NOT ROOT)
    message(FATAL_ERROR "check_layers: ROOT is not set")
endif()

# Two folders on one floor are listed as "a|b" in the loops below.
string(REPLACE ";" "|" floors "${floors}")
string(REPLACE "board|dialogs" "board,dialogs" floors "${floors}")
string(REPLACE "|" ";" floors "${floors}")
set(floor 0)
foreach(folders IN LISTS floors)
    string(REPLACE "," ";" folder_list "${folders}")
    foreach(folder IN LISTS folder_list)
        set(floor_of_${folder} ${floor})
    endforeach()
    math(EXPR floor "${floor} + 1")
endforeach()

set(faults "")
set(floor 0)
foreach(folders IN LISTS floors)
    string(REPLACE "," ";" folder_list "${folders}")
    foreach(folder IN LISTS folder_list)
        file(GLOB sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
            file(RELATIVE_PATH name "${ROOT}" "${source}")
            foreach(line IN LISTS includes)
                if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
                    set(target "${CMAKE_MATCH_1}")
                    if(DEFINED floor_of_${target} AND NOT target STREQUAL folder)
                        if(NOT floor_of_${target} LESS floor)
                            list(APPEND faults "${name}: ${line} (runs up or sideways)")
                        endif()
                    endif()
                endif()
                if(floor LESS model_floors AND
                   line MATCHES "#[ \t]*include[ \t]*<(QtGui|QtWidgets|QtPrintSupport|QtOpenGL)/")
                    list(APPEND faults "${name}: ${line} (a GUI header in the model)")
                endif()
            endforeach()
        endforeach()
    endforeach()
    math(EXPR floor "${floor} + 1")
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "Includes that break the layers of the game:\n  ${listed}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
