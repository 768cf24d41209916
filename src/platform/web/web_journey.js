// The page's side of the journey: the address's fragment holds the journey to
// the place shown, with one history entry for each place, so that a link, a
// reload and the browser's Back and Forward all rebuild the place they name.
// Beside Full screen: Menu, Copy link and, where the system has a share
// sheet, Share. The page keeps nothing else.

mergeInto(LibraryManager.library, {
  $webJourney: {
    platform: 0,
    listeners: [],

    element: function(id) {
      return document.getElementById(id);
    },

    listen: function(target, type, handler) {
      target.addEventListener(type, handler);
      webJourney.listeners.push([target, type, handler]);
    },

    fragment: function() {
      try {
        return decodeURIComponent(location.hash.slice(1));
      } catch (malformed) {
        return location.hash.slice(1);
      }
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


    copyLink: function() {
      var button = webJourney.element('copy-link');
      if (!navigator.clipboard) return;
      navigator.clipboard.writeText(location.href).then(function() {
        button.dataset['copied'] = '';
        button.setAttribute('aria-label', 'Link copied');
      }, function() {});
    },

    attach: function(platform) {
      webJourney.platform = platform;
      webJourney.listen(window, 'popstate', function() {
        webJourney.withString(webJourney.fragment(), function(link) { _web_follow(platform, link); });
        webWaits.wakeForKey();
      });
      // After a button the keys go to the screen again.
      var screen = Module['page']['screen'];
      webJourney.listen(webJourney.element('menu'), 'click', function() {
        _web_go_to_menu(platform);
        webWaits.wakeForKey();
        screen.focus();
      });
      webJourney.listen(webJourney.element('copy-link'), 'click', function() {
        webJourney.copyLink();
        screen.focus();
      });
      var share = webJourney.element('share');
      share.hidden = typeof navigator.share !== 'function';
      webJourney.listen(share, 'click', function() {
        navigator.share({title: document.title, url: location.href}).catch(function() {});
      });
    },

    detach: function() {
      webJourney.listeners.forEach(function(listener) {
        listener[0].removeEventListener(listener[1], listener[2]);
      });
      webJourney.listeners = [];
    },
  },

  web_journey_attach__deps: ['$webJourney', '$webWaits'],
  web_journey_attach: function(platform) {
    webJourney.attach(platform);
  },

  web_journey_detach__deps: ['$webJourney'],
  web_journey_detach: function() {
    webJourney.detach();
  },

  web_opening_link_length__deps: ['$webJourney'],
  web_opening_link_length: function() {
    return lengthBytesUTF8(webJourney.fragment());
  },

  web_copy_opening_link__deps: ['$webJourney'],
  web_copy_opening_link: function(buffer, size) {
    stringToUTF8(webJourney.fragment(), buffer, size);
  },

  // An empty link is the program's start: the address without a fragment.
  web_show_journey__deps: ['$webJourney'],
  web_show_journey: function(link, newEntry) {
    var text = UTF8ToString(link);
    var address = location.pathname + location.search + (text ? '#' + text : '');
    if (address === location.pathname + location.search + location.hash) return;
    if (newEntry) {
      history.pushState(null, '', address);
      webJourney.element('link-notice').hidden = true;
    } else {
      history.replaceState(null, '', address);
    }
    var copy = webJourney.element('copy-link');
    delete copy.dataset['copied'];
    copy.setAttribute('aria-label', 'Copy link');
  },

  web_go_in_history: function(steps) {
    history.go(steps);
  },

  web_set_title__deps: ['$webJourney'],
  web_set_title: function(title) {
    var text = UTF8ToString(title);
    document.title = text;
    Module['page']['screen'].setAttribute('aria-label', text);
  },

  web_link_failed__deps: ['$webJourney'],
  web_link_failed: function() {
    webJourney.element('link-notice').hidden = false;
  },
});
