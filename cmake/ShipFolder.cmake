# Copies what ships from the data folder (SOURCE) beside the built program (DESTINATION), and the
# OpenSSL libraries with their licence from the folder scripts/build-openssl.sh made (OPENSSL,
# none when empty):
#   cmake -DSOURCE=... -DDESTINATION=... [-DOPENSSL=...] -P ShipFolder.cmake
# The template catalog (*.pot) is for translators and does not ship. The version history and the
# copyright notices go beside the program, where its Help menu opens them.
foreach(folder Languages WebInterface)
  file(REMOVE_RECURSE ${DESTINATION}/${folder})
  if(IS_DIRECTORY ${SOURCE}/${folder})
    file(COPY ${SOURCE}/${folder} DESTINATION ${DESTINATION} PATTERN "*.pot" EXCLUDE)
  endif()
endforeach()
foreach(file History.txt Copyrights.txt)
  file(COPY ${SOURCE}/${file} DESTINATION ${DESTINATION})
endforeach()
file(GLOB shipped_openssl ${DESTINATION}/libssl-3*.dll ${DESTINATION}/libcrypto-3*.dll ${DESTINATION}/OpenSSL-LICENSE.txt)
if(shipped_openssl)
  file(REMOVE ${shipped_openssl})
endif()
if(OPENSSL)
  file(GLOB openssl_libraries ${OPENSSL}/libssl-3*.dll ${OPENSSL}/libcrypto-3*.dll)
  file(COPY ${openssl_libraries} DESTINATION ${DESTINATION})
  file(COPY_FILE ${OPENSSL}/LICENSE.txt ${DESTINATION}/OpenSSL-LICENSE.txt)
endif()
