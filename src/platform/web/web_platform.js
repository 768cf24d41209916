// The browser's side of the web backend: the canvas, the text layer, the
// cursor, the bell, the keys and the waits. The page hands over its elements
// as Module['page']; the program calls the web_* functions below.

mergeInto(LibraryManager.library, {
  $webScreen: {
    page: null,
    platform: 0,
    native: null,  // the picture at the mode's own size, before enlarging
    nativeContext: null,
    image: null,
    context: null,
    rows: [],
    wake: null,  // ends the wait for a key in progress
    listeners: [],
    audio: null,
    beeping: false,

    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      webScreen.listeners.push([target, type, handler, options]);
    },

    // The canvas holds whole multiples of the native pixels, enlarged
    // nearest-neighbour to at least the device pixels the page gives it; the
    // page's scaling of the canvas to its 4:3 area is then smooth but sharp.
    fit: function(deviceWidth, deviceHeight) {
      var native = webScreen.native, canvas = webScreen.page['canvas'];
      var width = native.width * Math.max(1, Math.ceil(deviceWidth / native.width));
      var height = native.height * Math.max(1, Math.ceil(deviceHeight / native.height));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        webScreen.blit();
      }
    },

    // Enlarges native rows top to top + rows - 1 (all of them by default)
    // into the canvas.
    blit: function(top, rows) {
      var canvas = webScreen.page['canvas'], context = webScreen.context, native = webScreen.native;
      if (top === undefined) {
        top = 0;
        rows = native.height;
      }
      var scale = canvas.height / native.height;
      context.imageSmoothingEnabled = false;
      context.drawImage(native, 0, top, native.width, rows, 0, top * scale, canvas.width, rows * scale);
    },

    deviceSize: function() {
      var box = webScreen.page['screen'].getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      return [Math.round(box.width * ratio), Math.round(box.height * ratio)];
    },

    modifierBits: function(event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    },

    // A key, text or tap the program took ends a wait for a key.
    delivered: function(taken) {
      if (taken && webScreen.wake) webScreen.wake();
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

    pressKey: function(key, modifierBits) {
      webScreen.unlockAudio();
      return webScreen.delivered(webScreen.withString(key, function(utf8) {
        return _web_key_down(webScreen.platform, utf8, modifierBits);
      }));
    },

    typeText: function(text) {
      return webScreen.delivered(webScreen.withString(text, function(utf8) {
        return _web_type_text(webScreen.platform, utf8);
      }));
    },

    keyDown: function(event) {
      if (event.isComposing) return;
      if (event.altKey && event.key === 'Enter') {
        event.preventDefault();
        webScreen.page['toggleFullscreen']();
        return;
      }
      // Characters typed into the device keyboard's field arrive as input.
      if (event.target === webScreen.page['deviceKeys'] && Array.from(event.key).length === 1) return;
      // Ctrl+C copies what is selected in the text layer.
      if (event.ctrlKey && event.key.toLowerCase() === 'c' && String(window.getSelection())) return;
      if (webScreen.pressKey(event.key, webScreen.modifierBits(event))) event.preventDefault();
    },

    // Browsers let a page sound only after the user has pressed something:
    // the first key opens the audio, which then sleeps between beeps, since
    // running audio costs CPU even when silent.
    unlockAudio: function() {
      if (webScreen.audio || typeof AudioContext === 'undefined') return;
      webScreen.audio = new AudioContext();
      webScreen.audio.suspend();
    },

    // A short square wave like the PC speaker's; a beep asked for while one
    // still sounds is dropped.
    beep: function() {
      var audio = webScreen.audio;
      if (!audio || webScreen.beeping) return;
      webScreen.beeping = true;
      audio.resume().then(function() {
        var start = audio.currentTime, length = 0.12, ramp = 0.005;
        var tone = audio.createOscillator(), gain = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = 800;
        gain.gain.setValueAtTime(0, start);
        gain.gain.linearRampToValueAtTime(0.15, start + ramp);
        gain.gain.setValueAtTime(0.15, start + length - ramp);
        gain.gain.linearRampToValueAtTime(0, start + length);
        tone.connect(gain).connect(audio.destination);
        tone.onended = function() {
          webScreen.beeping = false;
          audio.suspend();
        };
        tone.start(start);
        tone.stop(start + length);
      }, function() {
        webScreen.beeping = false;
      });
    },

    attach: function(platform) {
      var page = Module['page'];
      webScreen.page = page;
      webScreen.platform = platform;
      webScreen.native = document.createElement('canvas');
      webScreen.nativeContext = webScreen.native.getContext('2d');
      webScreen.context = page['canvas'].getContext('2d', {alpha: false});
      page['text'].textContent = '';
      for (var row = 0; row < 25; ++row) webScreen.rows.push(page['text'].appendChild(document.createElement('div')));

      webScreen.listen(window, 'keydown', webScreen.keyDown);
      webScreen.listen(page['screen'], 'pointerdown', function() { webScreen.unlockAudio(); page['screen'].focus(); });
      webScreen.listen(page['screen'], 'pointerup', function(event) {
        if (event.pointerType !== 'mouse' && !String(window.getSelection())) webScreen.delivered(_web_tap(platform));
      });
      webScreen.listen(page['touchKeys'], 'click', function(event) {
        var button = event.target.closest('button');
        if (!button) return;
        if (button.dataset['key']) {
          webScreen.pressKey(button.dataset['key'], 0);
        } else {
          page['deviceKeys'].focus();
        }
      });
      webScreen.listen(page['deviceKeys'], 'input', function(event) {
        if (event.inputType === 'deleteContentBackward') {
          webScreen.pressKey('Backspace', 0);
        } else if (event.data) {
          webScreen.typeText(event.data);
        }
        page['deviceKeys'].value = '';
      });
      // Watched in device pixels, so that a change of the pixel ratio alone
      // (a window moved to another screen, a zoom) fits the canvas anew.
      var observer = new ResizeObserver(function() {
        if (!webScreen.image) return;
        var size = webScreen.deviceSize();
        webScreen.fit(size[0], size[1]);
      });
      try {
        observer.observe(page['canvas'], {box: 'device-pixel-content-box'});
      } catch (unsupported) {
        observer.observe(page['canvas']);
      }
      webScreen.listeners.push([observer]);
      page['screen'].focus();
      // A crash ends the program too (with no status of its own): the page
      // says so as at any other end.
      Module['onAbort'] = function() {
        webScreen.detach();
        page['ended'](null);
      };
    },

    detach: function() {
      webScreen.listeners.forEach(function(listener) {
        if (listener.length === 1) {
          listener[0].disconnect();
        } else {
          listener[0].removeEventListener(listener[1], listener[2], listener[3]);
        }
      });
      webScreen.listeners = [];
      webScreen.page['cursor'].hidden = true;
    },
  },

  web_attach__deps: ['$webScreen'],
  web_attach: function(platform) {
    webScreen.attach(platform);
  },

  web_show_picture__deps: ['$webScreen'],
  web_show_picture: function(pixels, width, height, top, rows) {
    var native = webScreen.native;
    if (native.width !== width || native.height !== height || !webScreen.image) {
      native.width = width;
      native.height = height;
      webScreen.image = webScreen.nativeContext.createImageData(width, height);
      var size = webScreen.deviceSize();
      webScreen.fit(size[0], size[1]);
    }
    var start = top * width * 4, end = (top + rows) * width * 4;
    webScreen.image.data.set(HEAPU8.subarray(pixels + start, pixels + end), start);
    webScreen.nativeContext.putImageData(webScreen.image, 0, 0, 0, top, width, rows);
    webScreen.blit(top, rows);
    // How many pictures were drawn: a page that waits draws none.
    Module['frames'] = (Module['frames'] || 0) + 1;
  },

  web_show_rows__deps: ['$webScreen'],
  web_show_rows: function(text) {
    var lines = UTF8ToString(text).split('\n');
    webScreen.rows.forEach(function(element, row) {
      if (element.textContent !== lines[row]) element.textContent = lines[row];
    });
  },

  // The cursor blinks by a CSS animation that stops, lit, after a while; it
  // starts again from lit whenever the cursor moves.
  web_show_cursor__deps: ['$webScreen'],
  web_show_cursor: function(x, y, width, height, rgb) {
    var cursor = webScreen.page['cursor'], native = webScreen.native;
    cursor.style.left = (100 * x / native.width) + '%';
    cursor.style.top = (100 * y / native.height) + '%';
    cursor.style.width = (100 * width / native.width) + '%';
    cursor.style.height = (100 * height / native.height) + '%';
    cursor.style.background = '#' + (0x1000000 + rgb).toString(16).slice(1);
    cursor.hidden = false;
    cursor.style.animation = 'none';
    void cursor.offsetWidth;
    cursor.style.animation = '';
  },

  web_hide_cursor__deps: ['$webScreen'],
  web_hide_cursor: function() {
    webScreen.page['cursor'].hidden = true;
  },

  web_bell__deps: ['$webScreen'],
  web_bell: function() {
    Module['bells'] = (Module['bells'] || 0) + 1;
    webScreen.beep();
  },

  web_ended__deps: ['$webScreen'],
  web_ended: function(status) {
    webScreen.detach();
    webScreen.page['ended'](status);
  },

  // Every wait of the program is one promise, resolved by a timer or by a
  // key: nothing runs while it waits.
  web_wait__deps: ['$webScreen'],
  web_wait: function(milliseconds, untilKey) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = 0;
      function done() {
        clearTimeout(timer);
        webScreen.wake = null;
        Module['waitingForKey'] = false;
        wakeUp();
      }
      if (milliseconds >= 0) timer = setTimeout(done, milliseconds);
      if (untilKey) {
        webScreen.wake = done;
        Module['waitingForKey'] = true;
      }
    });
  },
});
