// The keys: a keydown of the page, or text, goes to the program, and a key it
// takes ends its wait for one.

mergeInto(LibraryManager.library, {
  $webKeys__deps: ['$webPlatform', '$webSound', '$webWaits'],
  $webKeys: {
    // Text longer than a typed line by far is cut here, so that a paste of
    // any size costs the program's stack and memory no more than this.
    longestText: 1024,
    bits: null,  // the program's bits for shift, ctrl, alt, meta and a repeat

    modifierBits: function(event) {
      var bits = webKeys.bits;
      return (event.shiftKey ? bits['shift'] : 0) | (event.ctrlKey ? bits['ctrl'] : 0) |
        (event.altKey ? bits['alt'] : 0) | (event.metaKey ? bits['meta'] : 0);
    },

    delivered: function(taken) {
      if (taken) webWaits.wakeForKey();
      return taken;
    },

    // Calls into the program with a string on its stack.
    withString: function(text, call) {
      var stack = stackSave();
      try {
        return call(allocateUTF8OnStack(text));
      } finally {
        stackRestore(stack);
      }
    },

    press: function(key, modifierBits) {
      webSound.unlock();
      return webKeys.delivered(webKeys.withString(key, function(utf8) {
        return _web_key_down(webPlatform.platform, utf8, modifierBits);
      }));
    },

    type: function(text) {
      var kept = '', characters = 0;
      for (var character of text) {
        if (++characters > webKeys.longestText) break;
        kept += character;
      }
      return webKeys.delivered(webKeys.withString(kept, function(utf8) {
        return _web_type_text(webPlatform.platform, utf8);
      }));
    },

    tap: function() {
      return webKeys.delivered(_web_tap(webPlatform.platform));
    },

    // Keys count where they are typed at the screen or its keyboard field (or
    // at no element at all), not at the page's buttons: Enter on "Full
    // screen" presses that button.
    forProgram: function(page, target) {
      return target === page['screen'] || target === page['deviceKeys'] || target === document.body ||
        target === document.documentElement || target === window;
    },

    keyDown: function(event) {
      var page = webPlatform.page;
      if (event.isComposing || !webKeys.forProgram(page, event.target)) return;
      if (event.altKey && event.key === 'Enter') {
        event.preventDefault();
        page['toggleFullscreen']();
        return;
      }
      // Characters typed into the device keyboard's field arrive as input.
      if (event.target === page['deviceKeys'] && Array.from(event.key).length === 1) return;
      // Ctrl+C copies what is selected in the text layer.
      if (event.ctrlKey && event.key.toLowerCase() === 'c' && String(window.getSelection())) return;
      // A held key's repeats carry a bit of their own: they count only in a typed line.
      var repeat = event.repeat ? webKeys.bits['repeat'] : 0;
      if (webKeys.press(event.key, webKeys.modifierBits(event) | repeat)) event.preventDefault();
    },

    attach: function(page, bits) {
      webKeys.bits = bits;
      webPlatform.listen(window, 'keydown', webKeys.keyDown);
      webPlatform.listen(page['screen'], 'pointerdown', function() {
        webSound.unlock();
        page['screen'].focus();
      });
      // A tap on the picture is a key where no line is typed.
      webPlatform.listen(page['screen'], 'pointerup', function(event) {
        if (event.pointerType !== 'mouse' && !String(window.getSelection())) webKeys.tap();
      });
    },
  },
});
