# Writes OUT, the C++ source of the game's version: VERSION, plus the git
# revision when the source is a git checkout ("0.1+g1a2b3c4d5e6f", with
# ".dirty" when it has changes not committed). Run at every build; the file
# is rewritten only when the text changes, so nothing else is rebuilt.
set(version "${VERSION}")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND revision)
    string(APPEND version "+g${revision}")
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND changes)
      string(APPEND version ".dirty")
    endif()
  endif()
endif()
set(text "// Made at build time by cmake/game_version.cmake.\n#include \"app/game_version.h\"\n\nnamespace fr {\nconst char* GameVersion() { return \"${version}\"; }\n}  // namespace fr\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
