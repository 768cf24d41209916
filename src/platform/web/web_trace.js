// The one switch for tests: a page whose window has an `axiomaticaTrace`
// object records there how many pictures it drew (`frames`), how many bells
// rang (`bells`) and whether the program waits for a key (`waitingForKey`).
// The shipped page sets none, and then nothing is recorded.

mergeInto(LibraryManager.library, {
  $webTrace: {
    count: function(name) {
      var trace = window['axiomaticaTrace'];
      if (trace) trace[name] = (trace[name] || 0) + 1;
    },

    set: function(name, value) {
      var trace = window['axiomaticaTrace'];
      if (trace) trace[name] = value;
    },
  },
});
