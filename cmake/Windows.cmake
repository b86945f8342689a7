# Settings shared by the two Windows builds (i686 and x86_64, mingw-w64 with posix threads).
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN
  _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800)
# Everything is linked statically: the program is one self-contained executable.
add_link_options(-static -static-libgcc -static-libstdc++)
# Sections start on page boundaries in the file as in memory, so that a loader can map the image
# from the file instead of reading it into private memory (Wine's loader reads an image whose
# sections are not page-aligned in the file: every byte of the program then counts as private
# memory of each instance, and is read at each launch).
add_link_options(-Wl,--file-alignment,4096)
# Each function and datum in a section of its own, so that the linker leaves out what nothing
# reaches (of our code and of the static runtime libraries built so).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)

set(ZENTRIO_WINDOWS_LIBS comctl32 uxtheme gdi32 user32 uuid advapi32 ws2_32)
# Libraries the program loads on first use instead (src/lib/Shell32.win32.h and its neighbours),
# so that starting it does not load them: not linked into the program, so that a call that
# bypasses them fails to link. Test code may call them directly.
set(ZENTRIO_LAZY_WINDOWS_LIBS shell32 ole32 oleaut32 comdlg32 winmm)

function(zentrio_windows_library target)
  target_link_libraries(${target} PUBLIC ${ZENTRIO_WINDOWS_LIBS})
endfunction()

# windres reports no dependencies, so a directory's resource scripts are compiled again whenever
# any file of the res folder changes (the icons, sounds and scripts they include).
file(GLOB zentrio_resource_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.ico ${CMAKE_SOURCE_DIR}/res/*.wav
  ${CMAKE_SOURCE_DIR}/res/*.rc ${CMAKE_SOURCE_DIR}/res/*.manifest)
function(zentrio_track_resources)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/res/zentrio.rc ${CMAKE_SOURCE_DIR}/res/icons.rc
    ${CMAKE_SOURCE_DIR}/res/manifest.rc ${CMAKE_SOURCE_DIR}/res/sounds.rc ${CMAKE_SOURCE_DIR}/res/version.rc
    PROPERTIES OBJECT_DEPENDS "${zentrio_resource_files}")
endfunction()
zentrio_track_resources()

# The folder of the OpenSSL libraries that scripts/build-openssl.sh cross-builds for this
# architecture (the newest version), empty when there is none; HTTPS loads them at run time.
function(zentrio_openssl_folder out)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(arch x86_64)
  else()
    set(arch i686)
  endif()
  set(cache_home $ENV{XDG_CACHE_HOME})
  if(NOT cache_home)
    set(cache_home $ENV{HOME}/.cache)
  endif()
  file(GLOB folders LIST_DIRECTORIES true ${cache_home}/zentrio/openssl-*-${arch})
  list(SORT folders COMPARE NATURAL)
  list(POP_BACK folders folder)
  if(NOT folder)
    message(WARNING "No OpenSSL libraries for ${arch} under ${cache_home}/zentrio: HTTPS in the tests and "
      "the package needs scripts/build-openssl.sh to build them")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()
