# Runs xq-tool replay and pgn on small records and checks exit codes, standard output and
# standard error. -DTOOL=<xq-tool> -DWORK=<a scratch folder> -DRECORDS=<tests/game/records>
# -DPART=iccs (moves in ICCS) or chinese (moves in Chinese and WXF, and the GB18030 and Big5 files).
file(MAKE_DIRECTORY ${WORK})

# run(CODE c [INPUT text] [OUT exact] [OUT_MATCHES regex] [ERR_MATCHES regex] ARGS args...)
# Without ERR_MATCHES standard error must be empty; an exit code of 2 with neither OUT nor
# OUT_MATCHES must leave standard output empty.
function(run)
  cmake_parse_arguments(R "" "CODE;INPUT;OUT;OUT_MATCHES;ERR_MATCHES" "ARGS" ${ARGN})
  set(input_option "")
  if(DEFINED R_INPUT)
    file(WRITE ${WORK}/input.txt "${R_INPUT}")
    set(input_option INPUT_FILE ${WORK}/input.txt)
  endif()
  execute_process(COMMAND ${TOOL} ${R_ARGS} ${input_option}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(what "xq-tool ${R_ARGS}")
  if(NOT code EQUAL R_CODE)
    message(FATAL_ERROR "${what}: exit ${code}, expected ${R_CODE}\nout: ${out}\nerr: ${err}")
  endif()
  if(DEFINED R_OUT AND NOT out STREQUAL R_OUT)
    message(FATAL_ERROR "${what}: standard output\n${out}\nexpected\n${R_OUT}")
  endif()
  if(DEFINED R_OUT_MATCHES AND NOT out MATCHES "${R_OUT_MATCHES}")
    message(FATAL_ERROR "${what}: standard output does not match '${R_OUT_MATCHES}':\n${out}")
  endif()
  if(NOT DEFINED R_OUT AND NOT DEFINED R_OUT_MATCHES AND NOT out STREQUAL "")
    message(FATAL_ERROR "${what}: nothing was expected on standard output:\n${out}")
  endif()
  if(DEFINED R_ERR_MATCHES)
    if(NOT err MATCHES "${R_ERR_MATCHES}")
      message(FATAL_ERROR "${what}: standard error does not match '${R_ERR_MATCHES}':\n${err}")
    endif()
  elseif(NOT err STREQUAL "")
    message(FATAL_ERROR "${what}: nothing was expected on standard error:\n${err}")
  endif()
endfunction()

set(start "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR")
set(ply1 "ply 1 iccs h2e2 text 炮二平五 fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b\n")
set(ply2 "ply 2 iccs h9g7 text 马８进７ fen rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w\n")
set(ply3 "ply 3 iccs h0g2 text 马二进三 fen rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R b\n")
set(after3 "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R b")
set(after8 "r1bakabr1/9/1cn3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1C2C1N2/9/RNBAKABR1 w")

if(PART STREQUAL "iccs")
  # replay: one line per ply; numbers, comments and variations are allowed in the input.
  run(CODE 0 INPUT "1. h2e2 {the central Cannon} h9g7 (1... b9c7)\n2. h0g2\n"
    OUT "${ply1}${ply2}${ply3}" ARGS replay)
  run(CODE 0 INPUT "e5h5 f0f1"
    OUT "ply 1 iccs e5h5 text 车５平８ fen 3k5/9/9/9/7r1/9/9/9/9/5K3 w\nply 2 iccs f0f1 text 帅四进一 fen 3k5/9/9/9/7r1/9/9/9/5K3/9 b\n"
    ARGS replay "3k5/9/9/9/4r4/9/9/9/9/5K3 b")
  run(CODE 0 INPUT "" OUT "" ARGS replay)
  # The plies before the first move that cannot be read, then its number, text and reason.
  run(CODE 2 INPUT "1. h2e2 h9g7\n2. h2h5 i9h9\n" OUT "${ply1}${ply2}"
    ERR_MATCHES "^move 3 'h2h5': [^\n]+\n$" ARGS replay)
  run(CODE 2 INPUT "h2e2 h9g7 h0" OUT "${ply1}${ply2}" ERR_MATCHES "^move 3 'h0': [^\n]+\n$"
    ARGS replay)
  # A word after the last move is a move that cannot be read; a result token ends the list.
  run(CODE 2 INPUT "1. h2e2 Q2.5" OUT "${ply1}" ERR_MATCHES "^move 2 'Q2.5': not a move\n$"
      ARGS replay)
  run(CODE 0 INPUT "1. h2e2 1-0" OUT "${ply1}" ARGS replay)
  run(CODE 2 INPUT "h2e2" ERR_MATCHES "bad FEN" ARGS replay "9/9 w")
  run(CODE 2 INPUT "h2e2" ERR_MATCHES "usage" ARGS replay startpos extra)

  # pgn: one line per game, or its error; exit 2 when any game failed.
  file(WRITE ${WORK}/three.pgn
    "[Event \"one\"]\n[Result \"1-0\"]\n\n1. h2e2 h9g7 1-0\n\n"
    "[Event \"two\"]\n\n1. h2e2 h2e3\n\n"
    "[Event \"three\"]\n[FEN \"3k5/9/9/9/4r4/9/9/9/9/5K3 b - - 0 1\"]\n")
  run(CODE 2 ARGS pgn ${WORK}/three.pgn OUT
    "game 1 plies 2 result 1-0 fen rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w\ngame 2 error line 8: move 2 'h2e3': no legal move is named so\ngame 3 plies 0 result * fen 3k5/9/9/9/4r4/9/9/9/9/5K3 b\n")
  file(WRITE ${WORK}/good.pgn "[Event \"one\"]\n1. h2e2 h9g7 2. h0g2 1/2-1/2\n\n[Event \"two\"]\n1. b2e2\n")
  run(CODE 0 ARGS pgn ${WORK}/good.pgn OUT
    "game 1 plies 3 result 1/2-1/2 fen ${after3}\ngame 2 plies 1 result * fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/4C2C1/9/RNBAKABNR b\n")
  # The games written again: the failed one's error on standard error.
  run(CODE 0 ARGS pgn --write iccs ${WORK}/good.pgn
    OUT_MATCHES "^\\[Game \"Chinese Chess\"\\]\n\\[Event \"one\"\\]\n.*\\[Result \"1/2-1/2\"\\]\n\\[Format \"ICCS\"\\]\n\n1\\. h2e2 h9g7 2\\. h0g2 1/2-1/2\n\n\\[Game .*\\[Event \"two\"\\].*\n1\\. b2e2 \\*\n$")
  run(CODE 0 ARGS pgn --write chinese ${WORK}/good.pgn
    OUT_MATCHES "\\[Format \"Chinese\"\\]\n\n1\\. 炮二平五 马８进７ 2\\. 马二进三 1/2-1/2\n")
  run(CODE 2 ARGS pgn --write iccs ${WORK}/three.pgn OUT_MATCHES "Event \"one\".*Event \"three\""
    ERR_MATCHES "^game 2 error line 8: move 2 'h2e3': ")
  # What cannot be read at all.
  file(WRITE ${WORK}/empty.pgn "")
  run(CODE 2 ARGS pgn ${WORK}/empty.pgn ERR_MATCHES "no game in it")
  string(ASCII 1 2 3 4 5 6 7 8 14 15 16 17 18 19 20 21 junk)
  string(REPEAT "${junk}" 64 junk)
  file(WRITE ${WORK}/junk.pgn "${junk}")
  run(CODE 2 ARGS pgn ${WORK}/junk.pgn ERR_MATCHES "line 1: binary data")
  run(CODE 2 ARGS pgn ${WORK}/no-such-file.pgn ERR_MATCHES "cannot open")
  run(CODE 2 ARGS pgn --write klingon ${WORK}/good.pgn ERR_MATCHES "chinese, iccs or wxf")
  run(CODE 2 ARGS pgn ERR_MATCHES "usage")
  run(CODE 2 ARGS pgn --write ERR_MATCHES "usage")

  # adjudicate: the first ply at which the repetition rule or the move limit ends the game.
  set(chariot "5k3/9/2n6/9/9/9/9/9/9/3K4R w")
  set(checks "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9 i8i9")
  run(CODE 0 INPUT "1. ${checks} f9f8 i9i8" OUT "result 0-1 reason 红方长将作负 ply 9\n"
      ARGS adjudicate ${chariot})
  run(CODE 0 INPUT "i9i0 e0e1 i0i1 e1e0 i1i0 e0e1 i0i1 e1e0 i1i0"
      OUT "result 1-0 reason 黑方长将作负 ply 9\n" ARGS adjudicate "3k4r/9/9/9/9/9/9/9/9/4K4 b")
  run(CODE 0 INPUT "i0i1 f9f8 i1i0 f8f9 i0i1 f9f8 i1i0 f8f9"
      OUT "result 1/2-1/2 reason 重复局面,判和 ply 8\n" ARGS adjudicate ${chariot})
  run(CODE 0 INPUT "i0i9 f9f8 i9i8 f8f9 i8i9 f9f8 i9i8 f8f9" OUT "result * ply 8\n"
      ARGS adjudicate ${chariot})
  run(CODE 0 INPUT "" OUT "result * ply 0\n" ARGS adjudicate)
  run(CODE 2 INPUT "i0i9 f9f8 f9f8" ERR_MATCHES "move 3 'f9f8'" ARGS adjudicate ${chariot})
  run(CODE 2 ARGS adjudicate "9/9 w" ERR_MATCHES ".")
elseif(PART STREQUAL "chinese")
  # Moves in Chinese (simplified and traditional) and WXF need the notation reader.
  run(CODE 0 INPUT "1. 炮二平五 马８进７\n2. 马二进三\n" OUT "${ply1}${ply2}${ply3}" ARGS replay)
  run(CODE 0 INPUT "炮二平五馬８進７馬二進三" OUT "${ply1}${ply2}${ply3}" ARGS replay)
  run(CODE 0 INPUT "1. C2.5 H8+7 2. H2+3" OUT "${ply1}${ply2}${ply3}" ARGS replay)
  run(CODE 2 INPUT "1. 炮二平五 马８进７ 2. 炮五平五" OUT "${ply1}${ply2}"
    ERR_MATCHES "^move 3 '炮五平五': [^\n]+\n$" ARGS replay)
  # The GB18030 and Big5 files.
  foreach(name simplified.gb18030.pgn traditional.big5.pgn)
    run(CODE 0 ARGS pgn ${RECORDS}/${name} OUT "game 1 plies 8 result 1-0 fen ${after8}\n")
  endforeach()
  run(CODE 0 ARGS pgn --write wxf ${RECORDS}/traditional.big5.pgn
    OUT_MATCHES "\\[Red \"呂欽\"\\].*\\[Format \"WXF\"\\]\n\n1\\. C2\\.5 H8\\+7 2\\. H2\\+3 ")
else()
  message(FATAL_ERROR "PART must be iccs or chinese")
endif()
