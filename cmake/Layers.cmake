# Every layer sees only the layers beneath it: `app` and `tools` -> the game -> `platform` -> `engine`.
# Each layer gets an include root of its own that links just the folders it may use, so a wrong include
# does not build.
set(STELVANE_GAME_FOLDERS framework battle spells progression ui services)

function(stelvane_include_root layer)
  set(root ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

stelvane_include_root(engine engine)
stelvane_include_root(platform engine platform)
stelvane_include_root(game engine platform ${STELVANE_GAME_FOLDERS})
stelvane_include_root(app engine platform ${STELVANE_GAME_FOLDERS} app)

# stelvane_library(NAME LAYER layer [DEPS targets...] [PRIVATE libs...])
# A static library of every .cpp below the calling folder. PRIVATE libraries stay out of its users' sight,
# so a library's headers appear only in the folder that wraps it.
function(stelvane_library name)
  cmake_parse_arguments(A "" "LAYER" "DEPS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${A_LAYER})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE})
endfunction()

# stelvane_tests(NAME LAYER layer DEPS targets... [PRIVATE libs...])
# One test program of every .cpp below the calling folder, registered with CTest test by test.
function(stelvane_tests name)
  cmake_parse_arguments(A "" "LAYER" "DEPS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/include/${A_LAYER} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} ${A_PRIVATE} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
