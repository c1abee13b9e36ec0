# Two builds of one commit give the same bytes, in whatever folder and at whatever time they
# are made: no folder of the build and no clock of the machine goes into what is built.

# The time the built files carry: SOURCE_DATE_EPOCH where the build is configured with it,
# else the last commit's, else (a source tree without its history) the changelog's latest
# entry's.
function(quorvane_source_date_epoch out_var)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(${out_var} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE epoch RESULT_VARIABLE status
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
            set(${out_var} "${epoch}" PARENT_SCOPE)
            return()
        endif()
    endif()
    file(STRINGS ${PROJECT_SOURCE_DIR}/res/linux/debian/changelog signature
        REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" date "${signature}")
    execute_process(COMMAND date --date=${date} +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out_var} "${epoch}" PARENT_SCOPE)
endfunction()
quorvane_source_date_epoch(QUORVANE_SOURCE_DATE_EPOCH)
message(STATUS "Built files are dated ${QUORVANE_SOURCE_DATE_EPOCH} (SOURCE_DATE_EPOCH)")

# The source and build folders are left out of the objects (__FILE__, debug information).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
# A Windows program's header carries no time of linking.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
