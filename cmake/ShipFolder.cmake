# Copies what ships from the data folder (SOURCE) beside the built program (DESTINATION):
#   cmake -DSOURCE=... -DDESTINATION=... -P ShipFolder.cmake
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
