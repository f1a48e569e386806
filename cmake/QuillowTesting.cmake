# quillow_add_test(<name> SOURCES ... [LIBS ...] [CORE] [THREADS] [GUI] [ENVIRONMENT ...] [TIMEOUT s])
#   One GoogleTest binary, its cases registered with ctest.
#   CORE:    GUI-free; also built and run under ASan+UBSan (label "core").
#   THREADS: exercises worker threads; also built and run under TSan (label "threads").
#   GUI:     needs Qt widgets; runs on the offscreen platform (label "gui").
# Every test sees SANE_CONFIG_DIR pointing at the project's own SANE config.
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_custom_target(core_tests)
add_custom_target(threads_tests)

function(quillow_add_test name)
  cmake_parse_arguments(T "CORE;THREADS;GUI" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(labels "")
  if(T_CORE)
    list(APPEND labels core)
    add_dependencies(core_tests ${name})
  endif()
  if(T_THREADS)
    list(APPEND labels threads)
    add_dependencies(threads_tests ${name})
  endif()
  if(T_GUI)
    list(APPEND labels gui)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT ${T_TIMEOUT})
  # gtest_discover_tests flattens list-valued PROPERTIES (LABELS core threads
  # would set a property named "threads"), so labels and environment are set
  # by a script ctest runs after the discovered tests are known.
  # One engine thread, as the program and ocrpages run it: the OCR engine's
  # spinning worker threads stall for minutes when test processes share the cores.
  set(environment "QT_QPA_PLATFORM=offscreen;OMP_THREAD_LIMIT=1;SANE_CONFIG_DIR=${QUILLOW_SANE_CONFIG_DIR};QUILLOW_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENVIRONMENT}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
"foreach(t IN LISTS ${name}_TESTS)
  set_tests_properties(\"\${t}\" PROPERTIES LABELS [==[${labels}]==] ENVIRONMENT [==[${environment}]==])
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
