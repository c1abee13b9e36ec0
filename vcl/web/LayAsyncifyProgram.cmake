# Lays the build of a program that waits by Asyncify beside the program: FROM/DIR/NAME.js and
# .wasm, from the build in FROM, as TO/DIR/NAME.asyncify.js and .wasm, where FOLDER is TO/DIR.
file(RELATIVE_PATH folder "${TO}" "${FOLDER}")
foreach(extension js wasm)
    file(COPY_FILE "${FROM}/${folder}/${NAME}.${extension}" "${FOLDER}/${NAME}.asyncify.${extension}"
         ONLY_IF_DIFFERENT)
endforeach()
