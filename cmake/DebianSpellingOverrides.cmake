# Run by CPack on the staged files of the Debian package, once its program is stripped:
# lintian takes some bytes of the program's instructions for a misspelt word, "nam", as it
# splits the program's strings at spaces and drops brackets and a word's final punctuation.
# Whether the program holds them, the compiler decides; their override goes in only when it
# does, since lintian warns of one unused.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/Quorvane")
file(STRINGS "${program}" words REGEX "(^|[ \t])[(]?nam[).,;:?!]*([ \t]|$)")
if(words)
    file(READ "${CPACK_QUORVANE_NAM_OVERRIDE}" override)
    file(APPEND "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/lintian/overrides/quorvane"
         "${override}")
endif()
