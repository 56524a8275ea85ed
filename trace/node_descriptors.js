// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace under Node: standard output and standard error are the process's own
// descriptors. Every write goes to the descriptor at once with fs.writeSync, so that what
// waits for a slow reader is one block of the program and nothing is kept in Node's stream
// buffers, and a failed write reaches the program as write()'s errno, as on the desktop.
mergeInto(LibraryManager.library, {
  orbline_node_descriptors__deps: ["$FS", "$ERRNO_CODES"],
  orbline_node_descriptors: function () {
    var nodeFs = require("fs");
    // Node puts /dev/null, opened for reading and writing, in the place of a standard
    // descriptor that was closed when it started; a shell's redirection to /dev/null opens
    // it for writing only. Such a descriptor is closed here too.
    function closedAtStart(fd) {
      try {
        if (nodeFs.readlinkSync("/proc/self/fd/" + fd) !== "/dev/null") return false;
        var flags = /^flags:\s*([0-7]+)$/m.exec(
          nodeFs.readFileSync("/proc/self/fdinfo/" + fd, "utf8"),
        );
        return flags !== null && (parseInt(flags[1], 8) & 3) === 2;
      } catch (e) {
        return false;
      }
    }
    var pause = new Int32Array(new SharedArrayBuffer(4));
    // A pipe's reader that has gone away ends the program by the pipe signal, as the
    // kernel ends the desktop's orbline-trace. Node ignores that signal: a listener added
    // and removed again sets it back to its default before it is raised.
    function endByPipeSignal() {
      var listener = function () {};
      process.on("SIGPIPE", listener);
      process.removeListener("SIGPIPE", listener);
      process.kill(process.pid, "SIGPIPE");
      Atomics.wait(pause, 0, 0, 1000);
    }
    function write(stream, buffer, offset, length) {
      var done = 0;
      var wait = 1;
      while (done < length) {
        try {
          done += nodeFs.writeSync(stream.nodeFd, buffer, offset + done, length - done);
          wait = 1;
        } catch (e) {
          // Node leaves a pipe it has opened non-blocking: a full pipe is waited for.
          if (e.code === "EAGAIN") {
            Atomics.wait(pause, 0, 0, wait);
            wait = Math.min(2 * wait, 8);
            continue;
          }
          if (e.code === "EINTR") continue;
          if (e.code === "EPIPE") endByPipeSignal();
          // What went out before the error counts; the next write reports it.
          if (done > 0) break;
          throw new FS.ErrnoError(ERRNO_CODES[e.code] || ERRNO_CODES.EIO);
        }
      }
      return done;
    }
    for (var fd = 1; fd <= 2; ++fd) {
      var stream = FS.streams[fd];
      if (!stream) continue;
      if (closedAtStart(fd)) {
        FS.close(stream);
        continue;
      }
      stream.nodeFd = fd;
      stream.stream_ops = Object.assign({}, stream.stream_ops, { write: write });
    }
  },
});
