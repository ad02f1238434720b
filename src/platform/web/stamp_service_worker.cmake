# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# cmake -DSITE=folder -DTEMPLATE=service_worker.js -DFILES="a;b;..." -P stamp_service_worker.cmake
# Writes SITE/service_worker.js: the template with the list of the site's FILES (paths inside
# SITE), each one's hash, and a hash of them all, so any change to any of them makes a new worker.
set(digest "")
set(names "")
set(hashes "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "the site has no ${file}")
  endif()
  file(SHA256 "${SITE}/${file}" file_hash)
  string(APPEND digest "${file} ${file_hash}\n")
  list(APPEND names "\"${file}\"")
  list(APPEND hashes "\"${file_hash}\"")
endforeach()
string(SHA256 SITE_HASH "${digest}")
string(SUBSTRING "${SITE_HASH}" 0 16 SITE_HASH)
list(JOIN names ", " SITE_FILES)
list(JOIN hashes ",\n  " SITE_FILE_HASHES)
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
