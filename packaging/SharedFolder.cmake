# SPDX-License-Identifier: GPL-3.0-or-later
# Install step: makes the folder the game shares between the users of the
# computer, DORVANTA_SHARED_FOLDER/Dorvanta.dat with its "Data" subfolder,
# where every user makes files and only a file's owner removes or renames
# one (mode 1777, as /tmp), under DESTDIR when one is given.
set(tolvex "$ENV{DESTDIR}${DORVANTA_SHARED_FOLDER}")
set(shared "${tolvex}/Dorvanta.dat")
execute_process(COMMAND mkdir -p "${shared}/Data" RESULT_VARIABLE failed ERROR_QUIET)
if(NOT failed)
    execute_process(COMMAND chmod 0755 "${tolvex}" RESULT_VARIABLE failed ERROR_QUIET)
endif()
if(NOT failed)
    execute_process(COMMAND chmod 1777 "${shared}" "${shared}/Data"
        RESULT_VARIABLE failed ERROR_QUIET)
endif()
if(failed)
    message(WARNING "Cannot make ${shared} open to every user: records cannot be "
        "shared between the users of this computer until root does it:\n"
        "    install -d -m 0755 ${tolvex}\n"
        "    install -d -m 1777 ${shared} ${shared}/Data")
else()
    message(STATUS "Shared folder: ${shared}")
endif()
