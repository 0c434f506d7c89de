// The save's folder: kept in the browser's IndexedDB. Runs before main():
// the stored copy is read into /save first, or the reason the browser
// refuses storage is kept for the game to show (Module.frStorage.refused).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var s = Module.frStorage = {refused: '', problem: '', busy: false, again: false, done: 0};
  var describe = function (e) {
    if (!e) return 'unknown reason';
    if (typeof e === 'string') return e;
    if (e.name && e.message) return e.name + ': ' + e.message;
    if (e.errno !== undefined) return 'file system error ' + e.errno;
    return String(e.message || e.name || e);
  };
  FS.mkdir('/save');
  try {
    if (!window.indexedDB) throw new Error('this browser has no IndexedDB');
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    s.refused = describe(e);
    return;
  }
  var settled = false;
  var finish = function (err) {
    if (settled) return;
    settled = true;
    if (err) s.refused = describe(err);
    removeRunDependency('fr-save');
  };
  addRunDependency('fr-save');
  // A browser that never answers (some private windows) counts as refusing.
  setTimeout(function () { finish('the browser did not answer in time'); }, 5000);
  try {
    FS.syncfs(true, finish);
  } catch (e) {
    finish(e);
  }

  // One hand-over at a time; a request during one runs once it is done.
  Module.frSync = function () {
    if (s.refused) return;
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    try {
      FS.syncfs(false, function (err) {
        s.busy = false;
        s.problem = err ? describe(err) : '';
        s.done++;
        if (s.again) { s.again = false; Module.frSync(); }
      });
    } catch (e) {
      s.busy = false;
      s.problem = describe(e);
      s.done++;
    }
  };
  // A tab that is hidden or left may never run another frame.
  var now = function () { Module.frSync(); };
  window.addEventListener('pagehide', now);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') now();
  });
});
