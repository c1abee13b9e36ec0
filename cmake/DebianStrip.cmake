# Run by CPack on the staged files of the Debian package: its program stripped as Debian's
# own packages are (dh_strip), without the symbols and the compilers' notes in .comment.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_QUORVANE_STRIP} --remove-section=.comment --remove-section=.note
                --strip-unneeded ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
