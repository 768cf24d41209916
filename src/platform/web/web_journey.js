// The page's side of the journey: the address's fragment holds the journey to
// the place shown, with one history entry for each place, so that a link, a
// reload and the browser's Back and Forward all rebuild the place they name.
// Beside Full screen: Menu, Copy link and, where the system has a share
// sheet, Share. The page keeps nothing else.

mergeInto(LibraryManager.library, {
  $webJourney__deps: ['$webKeys'],
  $webJourney: {
    platform: 0,
    listeners: [],
    // The typed line is in the address too, and a paste types thousands of
    // keys, where browsers refuse (WebKit with an exception) more than a
    // hundred changes of the address in ten seconds: a change that comes
    // sooner than kReplaceSpacing ms after the last waits for that much.
    kReplaceSpacing: 250,
    pendingAddress: null,
    replaceTimer: 0,
    lastReplace: -Infinity,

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


    replace: function(address) {
      var wait = webJourney.lastReplace + webJourney.kReplaceSpacing - performance.now();
      webJourney.pendingAddress = address;
      if (wait <= 0) {
        webJourney.flushAddress();
      } else if (!webJourney.replaceTimer) {
        webJourney.replaceTimer = setTimeout(webJourney.flushAddress, wait);
      }
    },

    flushAddress: function() {
      clearTimeout(webJourney.replaceTimer);
      webJourney.replaceTimer = 0;
      if (webJourney.pendingAddress === null) return;
      history.replaceState(null, '', webJourney.pendingAddress);
      webJourney.pendingAddress = null;
      webJourney.lastReplace = performance.now();
    },

    // A change still waiting belongs to the entry the browser has left.
    dropPendingAddress: function() {
      clearTimeout(webJourney.replaceTimer);
      webJourney.replaceTimer = 0;
      webJourney.pendingAddress = null;
    },

    copyLink: function() {
      webJourney.flushAddress();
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
        webJourney.dropPendingAddress();
        webKeys.withString(webJourney.fragment(), function(link) { _web_follow(platform, link); });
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
        webJourney.flushAddress();
        navigator.share({title: document.title, url: location.href}).catch(function() {});
      });
    },

    detach: function() {
      webJourney.flushAddress();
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
    var shown = webJourney.pendingAddress !== null ? webJourney.pendingAddress : location.pathname + location.search + location.hash;
    if (address === shown) return;
    if (newEntry) {
      webJourney.flushAddress();
      history.pushState(null, '', address);
      webJourney.element('link-notice').hidden = true;
    } else {
      webJourney.replace(address);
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
