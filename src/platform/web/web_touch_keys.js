// The page's row of keys for touch screens: each button gives the key named
// by its data-key, and the one without a key opens the device's keyboard.

mergeInto(LibraryManager.library, {
  $webTouchKeys: {
    attach: function(page) {
      webPlatform.listen(page['touchKeys'], 'click', function(event) {
        var button = event.target.closest('button');
        if (!button) return;
        if (button.dataset['key']) {
          webKeys.press(button.dataset['key'], 0);
        } else {
          page['deviceKeys'].focus();
        }
      });
    },
  },
});
