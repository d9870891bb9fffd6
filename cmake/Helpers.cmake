set(TDR_WARNINGS -Wall -Wextra)
if(TDR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# tdr_library(NAME DIR DEPS...): one static library per folder, sources globbed so new files need no edit here.
function(tdr_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # a folder whose code has not been written yet still yields a linkable library
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TDR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# tdr_test(NAME DIR DEPS...): one GoogleTest program per tests/ folder, registered in CTest.
function(tdr_test name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()  # no tests written here yet
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TDR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} tdr_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TDR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TDR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TDR_ASSETS=${PROJECT_BINARY_DIR}/assets")
endfunction()

# tdr_bench(AREA DEPS...): bench_<area> from bench/<area>/*.cpp.
function(tdr_bench area)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${area} ${srcs})
  target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(bench_${area} PRIVATE ${TDR_WARNINGS})
  target_link_libraries(bench_${area} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
