# Copies the page, the contents and the icons next to the program in SITE_DIR and writes the
# service worker with the list of the site's files and a digest of them all,
# so that each build of the site is cached anew.
separate_arguments(PAGE_FILES)
separate_arguments(ICON_SIZES)
set(files axiomatica.js axiomatica.wasm contents.json)
configure_file(${CONTENTS_FILE} ${SITE_DIR}/contents.json COPYONLY)
foreach(file ${PAGE_FILES})
  configure_file(${SOURCE_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
  list(APPEND files ${file})
endforeach()
foreach(size ${ICON_SIZES})
  configure_file(${ICON_DIR}/axiomatica-${size}.png ${SITE_DIR}/icons/axiomatica-${size}.png COPYONLY)
  list(APPEND files icons/axiomatica-${size}.png)
endforeach()

set(digests "")
foreach(file ${files})
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)

set(SITE_FILES "'./'")
foreach(file ${files})
  string(APPEND SITE_FILES ", '${file}'")
endforeach()
configure_file(${SOURCE_DIR}/sw.js ${SITE_DIR}/sw.js @ONLY)
