# Runs xq-tool with good and bad arguments and checks exit codes and output.
function(expect_run expected_code expected_out)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "xq-tool ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
  endif()
  if(expected_code EQUAL 2)
    if(NOT out STREQUAL "" OR err STREQUAL "")
      message(FATAL_ERROR "xq-tool ${ARGN}: an error must print only on stderr\nout: ${out}\nerr: ${err}")
    endif()
  elseif(NOT out MATCHES "${expected_out}")
    message(FATAL_ERROR "xq-tool ${ARGN}: output does not match '${expected_out}':\n${out}")
  endif()
endfunction()

expect_run(0 "^nodes 1920 time_ms [0-9]+ nps [0-9]+\n$" perft startpos 2)
expect_run(0 "^148 132 33940 1\n" moves startpos)
expect_run(0 "148 132 33940 44\n.*nodes 1920 time_ms" divide startpos 2)
expect_run(2 "" perft startpos)
expect_run(2 "" perft startpos x)
expect_run(2 "" perft startpos 0)
expect_run(2 "" perft "9/9 w" 2)
expect_run(2 "" moves "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR q")
expect_run(0 "^1\\.炮二平五\n$" notation startpos 171 168 1)
expect_run(0 "^  马８进７\n$" notation
  "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b" 59 90 2)
expect_run(0 "^\n$" notation startpos 120 104 1)
expect_run(2 "" notation startpos 171 168)
expect_run(2 "" notation startpos 171 300 1)
expect_run(2 "" notation startpos 0 168 1)
expect_run(2 "" notation startpos 171 168 -1)
expect_run(2 "" frobnicate)
expect_run(2 "")

# The engine commands.
expect_run(0 "^eval 0\n$" eval startpos)
expect_run(0 "^eval -85\n$" eval "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/R1BAKABNR w")
expect_run(0 "^ 1    89 +[0-9]+\tbest=13733 nodes=44\n 2   -23 +[0-9]+\tbest=13733 nodes=245\n 3    66 +[0-9]+\tbest=13733 nodes=2096\nbestmove 13733\n$"
  think startpos 1 3)
expect_run(0 "^ 2  9999 +[0-9]+\tbest=18756 nodes=[0-9]+\nbestmove 18756\n$"
  think "4k4/R8/9/9/9/9/9/8R/9/3K5 w" 2 5)
# Each think line reaches a pipe as its depth ends: the first arrives long before a think to
# depth 30 could finish, and the tool ends on the closed pipe at its next line.
execute_process(COMMAND timeout 30 ${TOOL} think startpos 1 30 COMMAND head -n 1
  OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT out MATCHES "^ 1    89 +[0-9]+\tbest=13733 nodes=44\n$")
  message(FATAL_ERROR "xq-tool think: no line reached the pipe before the think ended:\n${out}")
endif()
# Timed thinks, strict or with the game's budget, give a move even on the smallest time.
foreach(mode --movetime --budget)
  expect_run(0 "^ 3    66 +[0-9]+\tbest=13733 nodes=[0-9]+\nbestmove 13733\n$"
    think startpos 3 3 ${mode} 1)
  expect_run(2 "" think startpos 1 3 ${mode} 0)
  expect_run(2 "" think startpos 1 3 ${mode})
endforeach()
expect_run(2 "" think startpos 1 3 --nodes 100)
expect_run(0 "^(nodes [0-9]+\n)+total_nodes 3014 time_ms [0-9]+ nps [0-9]+\n$" bench 2)
expect_run(2 "" eval)
expect_run(2 "" eval "9/9 w")
expect_run(2 "" think startpos 0 3)
expect_run(2 "" think startpos 1 52)
expect_run(2 "" think startpos 4 3)
expect_run(2 "" think startpos 1 x)
expect_run(2 "" think startpos 1)
expect_run(2 "" think "9/9 w" 1 3)
expect_run(2 "" bench 0)
expect_run(2 "" bench 52)
expect_run(2 "" bench six)
expect_run(2 "" bench 2 3)

# Self-play under the game's rules: every game ends, by mate, material, repetition or the limit.
expect_run(0 "^(game [0-9]+ plies [0-9]+ result [-/120]+ reason [a-z-]+\n)+games 12( [a-z-]+ [0-9]+)+\n$"
  selfplay 12 3)
expect_run(2 "" selfplay 0 3)
expect_run(2 "" selfplay 5 0)
