# Lays the web page's files out in OUTPUT as a host is to hold them, from the build folder
# BUILD: each file but the page itself and its service worker under a name that carries a hash
# of its content (Quorvane.0123456789.wasm), and index.html naming them so. A browser that kept
# one day's file in its cache never takes it for the next day's, which has another name; only
# index.html and service-worker.js, whose names stay, are to be asked for anew. The manifest
# names the icons by their hashed names, and the service worker holds the list of them all.
set(files Quorvane.wasm Quorvane.js Quorvane.asyncify.wasm Quorvane.asyncify.js loader.js vcl-page.js Quorvane.css Quorvane-first-frame.css Quorvane.svg Quorvane.png)
file(READ "${BUILD}/index.html" page)
file(READ "${BUILD}/Quorvane.webmanifest" manifest)
file(MAKE_DIRECTORY "${OUTPUT}")
set(hashed_files)

# The file NAME, from SOURCE, laid out under its hashed name, which the page and the manifest
# name instead.
macro(lay_out_hashed name source)
    file(SHA256 "${source}" hash)
    string(SUBSTRING "${hash}" 0 10 hash)
    string(REGEX REPLACE "^(.*)(\\.[a-z]+)$" "\\1.${hash}\\2" hashed "${name}")
    string(FIND "${page}" "\"${name}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "index.html names no ${name}")
    endif()
    string(REPLACE "\"${name}\"" "\"${hashed}\"" page "${page}")
    string(REPLACE "\"${name}\"" "\"${hashed}\"" manifest "${manifest}")
    list(APPEND hashed_files "\"${hashed}\"")
    file(COPY_FILE "${source}" "${OUTPUT}/${hashed}")
endmacro()

foreach(name IN LISTS files)
    lay_out_hashed(${name} "${BUILD}/${name}")
endforeach()
# The manifest once it names the icons as laid out.
set(written "${OUTPUT}/Quorvane.webmanifest.written")
file(WRITE "${written}" "${manifest}")
lay_out_hashed(Quorvane.webmanifest "${written}")
file(REMOVE "${written}")

file(READ "${BUILD}/service-worker.js" worker)
list(JOIN hashed_files ", " hashed_files)
string(REPLACE "/* the site's hashed names */" "${hashed_files}" worker "${worker}")
file(WRITE "${OUTPUT}/service-worker.js" "${worker}")
file(WRITE "${OUTPUT}/index.html" "${page}")
