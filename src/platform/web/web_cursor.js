// The cursor, a block over the picture in the native pixels' proportions. It
// blinks by a CSS animation that stops, lit, after a while; it starts again
// from lit whenever the cursor moves.

mergeInto(LibraryManager.library, {
  $webCursor: {
    // The blink's period and how many of them it lasts, for the stylesheet.
    attach: function(page, blink) {
      var period = 2 * blink['halfPeriodMs'];
      page['cursor'].style.setProperty('--blink-period', period + 'ms');
      page['cursor'].style.setProperty('--blinks', Math.ceil(blink['timeoutMs'] / period));
    },

    hide: function() {
      Module['page']['cursor'].hidden = true;
    },
  },

  web_show_cursor__deps: ['$webPicture'],
  web_show_cursor: function(x, y, width, height, rgb) {
    var cursor = Module['page']['cursor'], native = webPicture.native;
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

  web_hide_cursor__deps: ['$webCursor'],
  web_hide_cursor: function() {
    webCursor.hide();
  },
});
