# The layer check itself, on small trees written here: it must name each file that includes
# across a layer, with the include, and pass a tree that keeps to the layers.
# Run with -DCHECK=<check_layer_includes.cmake> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

function(write path text)
  file(WRITE ${WORK}/${path} "${text}\n")
endfunction()

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
# A tree that keeps to the layers; game/ and engine/ are left out, as they may be.
write(rules/board.h "#include <array>\n#include \"rules/tables.h\"")
write(rules/tables.h "#pragma once")
write(search/engine.h "#include \"rules/board.h\"\n#include \"search/ordering.h\"")
write(search/ordering.h "#include \"ordering_detail.h\"")
write(search/ordering_detail.h "#pragma once")
write(ui/view.h "#include \"search/engine.h\"\n#include \"ui_view.h\"")
write(ui/platform/timer.h "#include \"rules/board.h\"\n#include \"ui/platform/clock.h\"")
write(ui/platform/clock.h "#pragma once")
write(tools/tool.cpp "#include \"ui/view.h\"")
run_check(code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a tree that keeps to the layers fails the check:\n${out}")
endif()

# Each kind of crossing, one file each, including a path relative to the including file.
write(rules/movegen.cpp "#include \"rules/board.h\"\n#include \"search/engine.h\"")
write(search/think.cpp "  #  include \"ui/view.h\"")
write(game/model.cpp "#include \"rules/board.h\"\n#include \"search/engine.h\"")
write(engine/process.cpp "#include \"game/model.h\"\n#include \"ui/view.h\"")
write(ui/platform/sprites.cpp "#include \"../view.h\"")
run_check(code out)
if(code EQUAL 0)
  message(FATAL_ERROR "includes across the layers pass the check")
endif()
foreach(expected
    "rules/movegen.cpp includes \"search/engine.h\""
    "search/think.cpp includes \"ui/view.h\""
    "game/model.cpp includes \"search/engine.h\""
    "engine/process.cpp includes \"ui/view.h\""
    "ui/platform/sprites.cpp includes \"../view.h\"")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check does not report: ${expected}\n${out}")
  endif()
endforeach()
foreach(allowed "rules/board.h\"" "game/model.h\"" "tools/tool.cpp")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reports an allowed include (${allowed}):\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
