# Runs buspier-levelcheck over every shipped level index that exists (main and ship mode).
# cmake -DCHECKER=<buspier-levelcheck> -DCONFIG=<resources/Config> -P CheckShippedLevels.cmake
set(indexes)
foreach(name levelconfig shiplevelconfig)
  if(EXISTS "${CONFIG}/${name}.json")
    list(APPEND indexes "${CONFIG}/${name}.json")
  else()
    message(STATUS "no ${name}.json among the shipped resources; not checked")
  endif()
endforeach()
if(NOT indexes)
  message(FATAL_ERROR "no shipped level index found under ${CONFIG}")
endif()
execute_process(COMMAND "${CHECKER}" --table ${indexes} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "some shipped level is unwinnable or unreadable")
endif()
