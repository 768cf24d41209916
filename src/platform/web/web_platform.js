// The browser's side of the web backend, put together from one part for each
// job (web_picture.js, web_text_layer.js, web_cursor.js, web_sound.js,
// web_keys.js, web_touch_keys.js, web_device_keyboard.js, web_waits.js,
// web_trace.js). The page hands over its elements as Module['page']; this part
// attaches the others to it when the program starts, with the facts the
// program gives them (its rows, the cursor's blink, the beep, the bits of a
// key's modifiers), and detaches them when it ends, so that a page started
// again has one set of listeners.

mergeInto(LibraryManager.library, {
  $webPlatform__deps: ['$webCursor'],
  $webPlatform: {
    page: null,
    platform: 0,  // the program's WebPlatform, for the calls back into it
    listeners: [],

    // Every listener goes through here, so that the end removes them all.
    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      webPlatform.listeners.push(function() { target.removeEventListener(type, handler, options); });
    },

    // Something else to undo at the end (an observer, say).
    atEnd: function(undo) {
      webPlatform.listeners.push(undo);
    },

    detach: function() {
      webPlatform.listeners.forEach(function(undo) { undo(); });
      webPlatform.listeners = [];
      webCursor.hide();
    },
  },

  web_attach__deps: ['$webPlatform', '$webPicture', '$webTextLayer', '$webCursor', '$webSound', '$webKeys',
    '$webTouchKeys', '$webDeviceKeyboard', '$webWaits'],
  web_attach: function(platform, facts) {
    var page = Module['page'], given = JSON.parse(UTF8ToString(facts));
    webPlatform.page = page;
    webPlatform.platform = platform;
    webPicture.attach(page);
    webTextLayer.attach(page, given['rows']);
    webCursor.attach(page, given['blink']);
    webSound.attach(given['beep']);
    webKeys.attach(page, given['keyBits']);
    webTouchKeys.attach(page);
    webDeviceKeyboard.attach(page);
    webWaits.attach();
    page['screen'].focus();
    // A crash from here on ends the program (with no status of its own): the
    // page says so as at any other end.
    Module['page']['started'](webPlatform.detach);
  },

  // The words for the figure on the screen ('' when it shows none), told
  // before the frame that shows it, for the page to give its readers.
  web_describe_figure__deps: ['$webPlatform'],
  web_describe_figure: function(words) {
    var page = webPlatform.page;
    if (page['describeFigure']) page['describeFigure'](UTF8ToString(words));
  },

  web_ended__deps: ['$webPlatform'],
  web_ended: function(status) {
    webPlatform.detach();
    webPlatform.page['ended'](status);
  },
});
