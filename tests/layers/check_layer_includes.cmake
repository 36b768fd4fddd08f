# Fails when a source of a layer folder includes one of our headers from a layer it must not
# depend on. Run with -DSOURCE_DIR=<the source tree>. Folders that do not exist are skipped.
#
# Each rule: the folder, then the folders its sources may include from. The longest folder that
# holds a file decides; ui/ (outside ui/platform/), tools/, tests/ and bench/ may include anything.
cmake_minimum_required(VERSION 3.25)

set(rules
  "rules|rules"
  "search|rules search"
  "game|rules game"
  "uci|rules search game uci"
  "engine|rules game search engine"
  "ui/platform|rules search game engine ui/platform"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source tree> -P check_layer_includes.cmake")
endif()

# The top-level folders of the tree and every layer name, existing or not, count as ours: an
# include that starts with one of them is one of our headers.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(our_folders rules search game engine ui)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry MATCHES "^\\.")
    list(APPEND our_folders ${entry})
  endif()
endforeach()

function(under path folder result)
  string(FIND "${path}/" "${folder}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(layer_folders "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(APPEND layer_folders ${folder})
endforeach()

set(violations "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    # A deeper layer folder inside this one (ui/platform inside ui) has its own rule.
    set(owner "")
    foreach(candidate ${layer_folders})
      under("${source}" "${candidate}" inside)
      string(LENGTH "${candidate}" length)
      string(LENGTH "${owner}" owner_length)
      if(inside AND length GREATER owner_length)
        set(owner ${candidate})
      endif()
    endforeach()
    if(NOT owner STREQUAL folder)
      continue()
    endif()

    get_filename_component(source_dir ${source} DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      # The compiler looks beside the including file first, then from the tree's root.
      if(EXISTS ${SOURCE_DIR}/${source_dir}/${included})
        cmake_path(SET path NORMALIZE "${source_dir}/${included}")
      else()
        cmake_path(SET path NORMALIZE "${included}")
      endif()
      string(REGEX REPLACE "/.*" "" top "${path}")
      if(NOT top IN_LIST our_folders OR path STREQUAL top)
        continue()
      endif()
      set(permitted FALSE)
      foreach(target ${allowed})
        under("${path}" "${target}" inside)
        if(inside)
          set(permitted TRUE)
        endif()
      endforeach()
      if(NOT permitted)
        string(REPLACE ";" "/, " list "${allowed}")
        string(APPEND violations
          "\n  ${source} includes \"${included}\" (${folder}/ may include only ${list}/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes across the layers:${violations}")
endif()
