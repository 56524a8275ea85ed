// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace in a Web Worker: what the program writes on standard output and standard
// error goes, byte for byte, to Module.onWrite(fd, bytes), so that the page gets exactly the
// rows and messages that orbline-trace writes. The symbol is the one that web_backend.cpp
// calls before anything is written.
mergeInto(LibraryManager.library, {
  orbline_node_descriptors__deps: ["$FS"],
  orbline_node_descriptors: function () {
    function write(stream, buffer, offset, length) {
      Module["onWrite"](stream.fd, buffer.slice(offset, offset + length));
      return length;
    }
    for (var fd = 1; fd <= 2; ++fd) {
      var stream = FS.streams[fd];
      if (stream) stream.stream_ops = Object.assign({}, stream.stream_ops, { write: write });
    }
  },
});
