// The page's row of keys for touch screens: each button gives the key named
// by its data-key, and the one without a key opens the device's keyboard. A
// tapped key gives the focus back to where typing went before (the screen or
// the keyboard's field), so that a keyboard typed on next still reaches the
// program and the device's keyboard stays open.

mergeInto(LibraryManager.library, {
  $webTouchKeys__deps: ['$webPlatform', '$webKeys'],
  $webTouchKeys: {
    typingAt: null,

    attach: function(page) {
      webTouchKeys.typingAt = page['screen'];
      [page['screen'], page['deviceKeys']].forEach(function(target) {
        webPlatform.listen(target, 'focus', function() { webTouchKeys.typingAt = target; });
      });
      webPlatform.listen(page['touchKeys'], 'click', function(event) {
        var button = event.target.closest('button');
        if (!button) return;
        if (button.dataset['key']) {
          webKeys.press(button.dataset['key'], 0);
          if (document.activeElement === button) webTouchKeys.typingAt.focus({preventScroll: true});
        } else {
          page['deviceKeys'].focus();
        }
      });
    },
  },
});
