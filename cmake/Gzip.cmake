# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compresses as Debian packages want it, at the
# highest level and without the file's name and time, so the result depends on the content only.
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${IN} failed")
endif()
