# Compiles the game's Java side as the Android build would: the stand-ins for Android's and SDL's
# classes first, then every file of the app's package (AppActivity.java and what it uses) against
# them alone, at Java 8 (the Android Gradle plugin's
# default language level), every lint warning an error.
#   cmake -DJAVAC=... -DSTUBS=dir -DSOURCE=java-package-dir -DOUT=dir -P compile_activity.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/stubs" "${OUT}/app")
file(GLOB_RECURSE stubs "${STUBS}/*.java")
file(GLOB sources "${SOURCE}/*.java")
execute_process(COMMAND "${JAVAC}" --release 8 -d "${OUT}/stubs" ${stubs} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the stand-ins for Android's and SDL's classes do not compile")
endif()
execute_process(COMMAND "${JAVAC}" --release 8 -Xlint:all -Werror -implicit:none
  -cp "${OUT}/stubs" -d "${OUT}/app" ${sources} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile against Android's and SDL's signatures")
endif()
