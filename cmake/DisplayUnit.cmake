# Shared helpers for the display-unit build.

# Precompiled Qt headers, shared by every library and test that asks for them.
set(DU_PCH_HEADERS <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
    <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash> <QtCore/QMap> <QtCore/QDebug>)

function(du_use_pch target)
  target_precompile_headers(${target} PRIVATE ${DU_PCH_HEADERS})
endfunction()

# The programs of the tree the build runs (the image renderer, the event
# texts, the audio prompts) are built with the sanitizers as well: in a
# sanitizer build (the tests' and the fuzz targets') they run with the
# options tools/test-sanitize gives, so the leak check at their end reads
# the suppressions of what Qt keeps for the process's life. A command
# names the program as COMMAND ${DU_RUN_TOOL} $<TARGET_FILE:program>.
set(DU_RUN_TOOL)
if(DU_SANITIZE)
  set(DU_RUN_TOOL ${CMAKE_COMMAND} -E env
      "ASAN_OPTIONS=detect_leaks=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan-suppressions.txt:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# du_library(NAME SOURCES ... LIBS ...): one static library per subsystem.
function(du_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  du_use_pch(${name})
endfunction()

# du_test(NAME SOURCES ... LIBS ... [GUI] [TIMEOUT s] [LABELS ...] [PARTS part=fn,fn ... rest])
# A Qt Test program registered with CTest. Every test program makes its own
# development root (see tests/support/TestRoot.h), so tests run in parallel.
# PARTS: the one program registered as several CTest tests, NAME_part each,
# so that each stays short and they run side by side: a part "name=f1,f2"
# runs those test functions, and the one part given without functions runs
# every other function of the program (found by its -functions list when it
# runs, so a function added later is not left out). One program, one link.
# Every test of the program carries DU_TEST_PROGRAM=NAME in its environment
# (tools/test-sanitize builds the programs of the tests it runs by it).
function(du_test name)
  cmake_parse_arguments(A "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS;PARTS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE du_testsupport Qt5::Test ${A_LIBS})
  du_tsan_qt_sync(${name})
  du_lean_debug_info(${name})
  # The Qt headers precompiled once for every test (tests/support).
  if(TARGET du_test_pch)
    target_precompile_headers(${name} REUSE_FROM du_test_pch)
  endif()
  # The CTest tests: the program's own, or one a part with its arguments.
  set(tests ${name})
  set(args_${name} "")
  if(A_PARTS)
    set(tests "")
    set(named "")
    set(rest "")
    foreach(part ${A_PARTS})
      if(part MATCHES "^([A-Za-z0-9]+)=([A-Za-z_][A-Za-z0-9_,]*)$")
        string(REPLACE "," ";" functions "${CMAKE_MATCH_2}")
        foreach(f ${functions})
          if(f IN_LIST named)
            message(FATAL_ERROR "du_test(${name}): ${f} is in two parts")
          endif()
        endforeach()
        list(APPEND named ${functions})
        list(APPEND tests ${name}_${CMAKE_MATCH_1})
        set(args_${name}_${CMAKE_MATCH_1} ${functions})
      elseif(part MATCHES "^[A-Za-z0-9]+$" AND NOT rest)
        set(rest ${part})
      else()
        message(FATAL_ERROR "du_test(${name}): part \"${part}\" is neither name=function,... nor the one part for the rest")
      endif()
    endforeach()
    if(NOT rest)
      message(FATAL_ERROR "du_test(${name}): one part without functions runs the rest")
    endif()
    list(APPEND tests ${name}_${rest})
    set(args_${name}_${rest} --rest ${named})
  endif()
  foreach(test ${tests})
    if(A_PARTS)
      set(command ${PROJECT_SOURCE_DIR}/tests/support/run-test-part $<TARGET_FILE:${name}> ${args_${test}})
    else()
      set(command $<TARGET_FILE:${name}>)
    endif()
    if(A_GUI)
      find_program(XVFB Xvfb)
    endif()
    if(A_GUI AND XVFB)
      # An X server of the test's own, on a display number it picks itself.
      add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-under-xvfb ${command})
    else()
      add_test(NAME ${test} COMMAND ${command})
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      "DU_TEST_ARTIFACTS=${CMAKE_BINARY_DIR}/test-artifacts"
      "DU_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "DU_BINARY_DIR=${CMAKE_BINARY_DIR}"
      "DU_TEST_PROGRAM=${name}"
      # The debug console of a test program on a port of its own: tests run
      # side by side (and beside a developer's app on 1024).
      "DU_CONSOLE_PORT=0")
    if(A_TIMEOUT)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${A_TIMEOUT})
    else()
      set_tests_properties(${test} PROPERTIES TIMEOUT 120)
    endif()
    if(A_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${A_LABELS}")
    endif()
  endforeach()
endfunction()

# du_lean_debug_info(TARGET): a test or benchmark program is linked without
# the debug information of the libraries it links (about 100 MB a screen
# test, 12 MB without): the build's links take a third of the time and the
# build folder a third of the disk. Its own sources are compiled without
# debug information too (it would be stripped at the link; generating it is
# a quarter of a screen test's compile). The sanitizer builds keep it for
# their reports' file and line; -DDU_TEST_DEBUG_INFO=ON keeps it to step
# through a test in a debugger. Function names stay either way.
function(du_lean_debug_info target)
  if(NOT DU_SANITIZE AND NOT DU_TSAN AND NOT DU_TEST_DEBUG_INFO)
    target_compile_options(${target} PRIVATE -g0)
    target_link_options(${target} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# du_tsan_qt_sync(TARGET): in the ThreadSanitizer build, a program gets the
# definitions that tell ThreadSanitizer about Qt's locks and event hand-offs
# (tests/support/TsanQtSync.cpp); elsewhere nothing.
function(du_tsan_qt_sync target)
  if(DU_TSAN)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TsanQtSync.cpp)
    target_link_libraries(${target} PRIVATE Qt5::Core ${CMAKE_DL_LIBS})
  endif()
endfunction()

# du_avi_video(TARGET OUTPUT file [PATTERN p] [SECONDS s] [WIDTH w] [HEIGHT h] [SOUND])
# Makes a small AVI video (Motion-JPEG at 10 frames a second, PCM sound when
# SOUND is given) with gst-launch-1.0 from a test pattern of videotestsrc
# ("ball", "smpte", "snow", "pinwheel", ...), under a target of its own that
# is part of every build. Installed by tools/setup (gstreamer1.0-tools,
# -plugins-base, -plugins-good).
function(du_avi_video target)
  cmake_parse_arguments(A "SOUND" "OUTPUT;PATTERN;SECONDS;WIDTH;HEIGHT" "" ${ARGN})
  find_program(DU_GST_LAUNCH gst-launch-1.0)
  if(NOT DU_GST_LAUNCH)
    message(FATAL_ERROR "gst-launch-1.0 is missing (tools/setup installs gstreamer1.0-tools)")
  endif()
  if(NOT A_OUTPUT)
    message(FATAL_ERROR "du_avi_video(${target}): OUTPUT is missing")
  endif()
  if(NOT A_PATTERN)
    set(A_PATTERN ball)
  endif()
  if(NOT A_SECONDS)
    set(A_SECONDS 3)
  endif()
  if(NOT A_WIDTH)
    set(A_WIDTH 320)
  endif()
  if(NOT A_HEIGHT)
    set(A_HEIGHT 180)
  endif()
  math(EXPR frames "${A_SECONDS} * 10")
  set(pipeline videotestsrc num-buffers=${frames} pattern=${A_PATTERN}
      ! video/x-raw,width=${A_WIDTH},height=${A_HEIGHT},framerate=10/1 ! jpegenc ! queue ! avimux name=mux
      ! filesink location=${A_OUTPUT})
  if(A_SOUND)
    # 800 samples a buffer at 8 kHz: one buffer a frame.
    list(APPEND pipeline audiotestsrc num-buffers=${frames} samplesperbuffer=800
         ! audio/x-raw,format=S16LE,rate=8000,channels=1 ! queue ! mux.)
  endif()
  get_filename_component(dir ${A_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${A_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${DU_GST_LAUNCH} -q ${pipeline}
    COMMENT "Making the video ${A_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${A_OUTPUT})
endfunction()
