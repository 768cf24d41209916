// Every wait of the program is one promise, resolved by a timer or by a key:
// nothing runs while it waits. Where the reader asks for reduced motion, the
// pauses before the program's first wait for a key (its opening animation)
// take no time: the animation's last frame shows at once, and the program
// goes through the same steps as if it had run.

mergeInto(LibraryManager.library, {
  $webWaits: {
    wake: null,  // ends the wait for a key in progress
    waitedForKey: false,
    // The longest the program runs before the browser gets its turn, in ms:
    // well within a frame.
    kLongestRun: 10,
    lastYield: 0,

    attach: function() {
      webWaits.wake = null;
      webWaits.waitedForKey = false;
    },

    wakeForKey: function() {
      if (webWaits.wake) webWaits.wake();
    },

    motionReduced: function() {
      return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
    },
  },

  web_wait__deps: ['$webWaits', '$webTextLayer', '$webTrace'],
  web_wait: function(milliseconds, untilKey) {
    if (!untilKey) {
      webTextLayer.busy();
      if (!webWaits.waitedForKey && webWaits.motionReduced()) return;
    } else {
      webWaits.waitedForKey = true;
      webTextLayer.settled();
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = 0;
      function done() {
        webWaits.lastYield = performance.now();
        clearTimeout(timer);
        webWaits.wake = null;
        webTrace.set('waitingForKey', false);
        wakeUp();
      }
      if (milliseconds >= 0) timer = setTimeout(done, milliseconds);
      if (untilKey) {
        webWaits.wake = done;
        webTrace.set('waitingForKey', true);
      }
    });
  },

  // A long run of the program's (a replay rebuilding a place, which waits
  // for nothing) lets the browser draw, take keys and changes of the
  // address, so that the tab never freezes.
  web_yield_after_long_run__deps: ['$webWaits'],
  web_yield_after_long_run: function() {
    // Resumed, it is called again to finish: only a call of its own yields.
    if (Asyncify.state === Asyncify.State.Normal && performance.now() - webWaits.lastYield < webWaits.kLongestRun) return;
    return Asyncify.handleSleep(function(wakeUp) {
      setTimeout(function() {
        webWaits.lastYield = performance.now();
        wakeUp();
      }, 0);
    });
  },
});
