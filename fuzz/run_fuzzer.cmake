# One bounded fuzz run, as a CTest test: copies the seed folders into a fresh
# working corpus in the build folder (the committed corpus is never written),
# runs the target and fails when libFuzzer reports a fault.
#
# cmake -DFUZZER=exe -DWORK=dir -DSEEDS=dir;dir -DSECONDS=n -P run_fuzzer.cmake
foreach(var FUZZER WORK SEEDS SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake: ${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
foreach(dir IN LISTS SEEDS)
  file(GLOB seeds ${dir}/*)
  if(seeds)
    file(COPY ${seeds} DESTINATION ${WORK}/corpus)
  endif()
endforeach()

execute_process(
  COMMAND ${FUZZER}
    -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix=${WORK}/artifacts/
    ${WORK}/corpus
  RESULT_VARIABLE rc
)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "libFuzzer found a fault (exit code ${rc}); the input is in ${WORK}/artifacts")
endif()
