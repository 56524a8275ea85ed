// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace under Node: the process's locale variables become the program's, so that
// --help speaks the language of LANGUAGE, LC_ALL, LC_MESSAGES or LANG as the desktop's
// does. A variable the process lacks is left unset, also Emscripten's own LANG=C.UTF-8.
Module.preRun = [].concat(Module.preRun || [], () => {
  for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"]) ENV[name] = process.env[name];
});
