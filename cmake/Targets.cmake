# Sources are found by glob, so that adding a file edits nothing else.

# Every .cpp below `folder` except main.cpp, as a static library that links the rest of the arguments.
function(vermilion_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    list(REMOVE_ITEM ARGN PRIVATE)
    target_link_libraries(${name} INTERFACE options ${ARGN})
  endif()
endfunction()

# The program made of `folder`/main.cpp and the libraries that follow.
function(vermilion_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE options ${ARGN})
endfunction()

# The programs find their data beside bin/.
set(VERMILION_RESOURCES ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${VERMILION_RESOURCES})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${VERMILION_RESOURCES}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/devserver/tables ${CMAKE_BINARY_DIR}/tables SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/settings ${CMAKE_BINARY_DIR}/settings SYMBOLIC)
