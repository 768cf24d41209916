# Puts the page together in SITE_DIR from the program (PROGRAM_DIR), the
# page's files, the contents (CONTENTS_FILE) and the icons. Every file but the page and the service worker
# is named by its content (NAME.DIGEST.EXT), so that a name is always the same
# bytes: a browser may keep such a file as long as it likes, and no cache can
# hand out one version's file for another's. The page names its version; the
# service worker holds the list of the files the page loads.
cmake_minimum_required(VERSION 3.25)
separate_arguments(ICON_SIZES)

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR}/icons)

set(files "")
set(page_names "")  # pairs of a file's plain name and its versioned one

# Writes `content` as the versioned `name` in SITE_DIR and lists it.
function(put_versioned name content)
  string(SHA256 digest "${content}")
  string(SUBSTRING ${digest} 0 10 digest)
  string(REGEX REPLACE "^(.*)\\.([^./]+)$" "\\1.${digest}.\\2" versioned ${name})
  file(WRITE ${SITE_DIR}/${versioned} "${content}")
  set(files ${files} ${versioned} PARENT_SCOPE)
  set(page_names ${page_names} ${name} ${versioned} PARENT_SCOPE)
endfunction()

# Binary files keep their bytes: they are copied, not written from text.
function(copy_versioned name source)
  file(SHA256 ${source} digest)
  string(SUBSTRING ${digest} 0 10 digest)
  string(REGEX REPLACE "^(.*)\\.([^./]+)$" "\\1.${digest}.\\2" versioned ${name})
  get_filename_component(folder ${SITE_DIR}/${versioned} DIRECTORY)
  get_filename_component(file_name ${versioned} NAME)
  file(COPY_FILE ${source} ${folder}/${file_name})
  set(files ${files} ${versioned} PARENT_SCOPE)
  set(page_names ${page_names} ${name} ${versioned} PARENT_SCOPE)
endfunction()

# `text` with every quoted plain name of page_names in it versioned.
function(with_versioned_names text out)
  set(names ${page_names})
  while(names)
    list(POP_FRONT names name versioned)
    string(REPLACE "\"${name}\"" "\"${versioned}\"" text "${text}")
    string(REPLACE "'${name}'" "'${versioned}'" text "${text}")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(size ${ICON_SIZES})
  copy_versioned(icons/axiomatica-${size}.png ${ICON_DIR}/axiomatica-${size}.png)
endforeach()
copy_versioned(axiomatica.wasm ${PROGRAM_DIR}/axiomatica.wasm)
copy_versioned(contents.json ${CONTENTS_FILE})
# The scripts after the files they name (contents.js names contents.json).
foreach(name axiomatica.js style.css print.css main.js handouts.js contents.js)
  set(source ${SOURCE_DIR}/${name})
  if(name STREQUAL axiomatica.js)
    set(source ${PROGRAM_DIR}/${name})
  endif()
  file(READ ${source} content)
  with_versioned_names("${content}" content)
  put_versioned(${name} "${content}")
endforeach()
file(READ ${SOURCE_DIR}/manifest.webmanifest manifest)
with_versioned_names("${manifest}" manifest)
put_versioned(manifest.webmanifest "${manifest}")

# The version: the page as written and every file it names.
file(READ ${SOURCE_DIR}/index.html page)
string(SHA256 SITE_VERSION "${page}${files}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
with_versioned_names("${page}" page)
string(REPLACE "@SITE_VERSION@" ${SITE_VERSION} page "${page}")
file(WRITE ${SITE_DIR}/index.html "${page}")

# The service worker keeps what the page itself loads, and the contents it
# loads when they are asked for. The icons and the manifest are the
# browser's own to fetch (for the tab, for installing), and it keeps them
# itself.
set(SITE_FILES "")
foreach(name axiomatica.wasm axiomatica.js style.css print.css main.js handouts.js contents.js contents.json)
  list(FIND page_names ${name} at)
  math(EXPR at "${at} + 1")
  list(GET page_names ${at} file)
  string(APPEND SITE_FILES "${SITE_FILES_SEPARATOR}'${file}'")
  set(SITE_FILES_SEPARATOR ", ")
endforeach()
configure_file(${SOURCE_DIR}/sw.js ${SITE_DIR}/sw.js @ONLY)
