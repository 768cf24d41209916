// The page's side of the journey: the address's fragment holds the journey to
// the place shown, with one history entry for each place, so that a link, a
// reload and the browser's Back and Forward all rebuild the place they name.
// Beside Full screen: Menu, Copy link and, where the system has a share
// sheet, Share. The page keeps nothing else.

mergeInto(LibraryManager.library, {
  $webJourney__deps: ['$webPlatform', '$webWaits', '$webTrace'],
  $webJourney: {
    // The typed line is in the address too, and a paste types thousands of
    // keys, where browsers refuse (WebKit with an exception) more than a
    // hundred changes of the address in ten seconds: a change that comes
    // sooner than kReplaceSpacing ms after the last waits for that much.
    kReplaceSpacing: 250,
    // Longer than any journey a link holds (some 30 KB at most): a longer
    // fragment is refused as it is, never decoded or handed to the program.
    kLongestLink: 65536,
    pendingAddress: null,
    replaceTimer: 0,
    lastReplace: -Infinity,
    // The browser went to another entry: the program reads its address when
    // it next runs, so that a burst of changes costs one rebuild, the newest.
    linkDue: false,
    wakeTimer: 0,

    // The fragment as text, or null when it is too long to be a link.
    fragment: function() {
      if (location.hash.length > webJourney.kLongestLink) return null;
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

    // Wakes the program once for all the entries the browser goes through
    // before it runs again.
    linkChanged: function() {
      webJourney.dropPendingAddress();
      webJourney.linkDue = true;
      // It has something to take: it no longer waits with everything taken.
      webTrace.set('waitingForKey', false);
      if (webJourney.wakeTimer) return;
      webJourney.wakeTimer = setTimeout(function() {
        webJourney.wakeTimer = 0;
        webWaits.wakeForKey();
      }, 0);
    },

    // Where the clipboard cannot be written (an address of plain HTTP, a
    // refused permission) the link stands selected in a field beside the
    // button instead. Either way a status says what happened.
    copyLink: function() {
      webJourney.flushAddress();
      var page = webPlatform.page, button = page['copyLink'], status = page['linkStatus'];
      var offerField = function() {
        var field = page['linkField'];
        field.value = location.href;
        page['linkCopy'].hidden = false;
        field.focus();
        field.select();
        status.textContent = 'The link could not be copied: Copy this link';
      };
      if (!navigator.clipboard || !window.isSecureContext) {
        offerField();
        return;
      }
      navigator.clipboard.writeText(location.href).then(function() {
        button.dataset['copied'] = '';
        status.textContent = 'Link copied';
      }, offerField);
    },

    // A new place has a new link: what was said or offered of the old one goes.
    forgetCopiedLink: function() {
      var page = webPlatform.page;
      delete page['copyLink'].dataset['copied'];
      page['linkCopy'].hidden = true;
      page['linkStatus'].textContent = '';
    },

    // The fragment into the program's memory (never its stack), or its
    // length only (with no buffer).
    copyFragment: function(buffer, size) {
      var text = webJourney.fragment();
      if (text === null) return -1;
      if (buffer) stringToUTF8(text, buffer, size);
      return lengthBytesUTF8(text);
    },

    attach: function(platform) {
      var page = webPlatform.page;
      webJourney.linkDue = false;
      webPlatform.listen(window, 'popstate', webJourney.linkChanged);
      // After a button the keys go to the screen again.
      webPlatform.listen(page['menu'], 'click', function() {
        _web_go_to_menu(platform);
        webWaits.wakeForKey();
        page['screen'].focus();
      });
      webPlatform.listen(page['copyLink'], 'click', function() {
        page['screen'].focus();
        webJourney.copyLink();
      });
      page['share'].hidden = typeof navigator.share !== 'function';
      webPlatform.listen(page['share'], 'click', function() {
        webJourney.flushAddress();
        navigator.share({title: document.title, url: location.href}).catch(function() {});
      });
      webPlatform.atEnd(function() {
        clearTimeout(webJourney.wakeTimer);
        webJourney.wakeTimer = 0;
      });
    },
  },

  web_journey_attach__deps: ['$webJourney'],
  web_journey_attach: function(platform) {
    webJourney.attach(platform);
  },

  web_journey_detach__deps: ['$webJourney'],
  web_journey_detach: function() {
    webJourney.flushAddress();
  },

  // -1 when the fragment is too long to be a link.
  web_opening_link_length__deps: ['$webJourney'],
  web_opening_link_length: function() {
    return webJourney.copyFragment(0, 0);
  },

  web_copy_opening_link__deps: ['$webJourney'],
  web_copy_opening_link: function(buffer, size) {
    webJourney.copyFragment(buffer, size);
  },

  // The length of the link the browser went to since the program last asked
  // (-1 too long, -2 none), and the link itself into `buffer` once there is
  // room for it.
  web_take_link__deps: ['$webJourney'],
  web_take_link: function(buffer, size) {
    if (!webJourney.linkDue) return -2;
    var length = webJourney.copyFragment(buffer, size);
    if (length < 0 || length < size) webJourney.linkDue = false;
    return length;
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
      webPlatform.page['linkNotice'].hidden = true;
    } else {
      webJourney.replace(address);
    }
    webJourney.forgetCopiedLink();
  },

  web_go_in_history: function(steps) {
    history.go(steps);
  },

  web_set_title__deps: ['$webPlatform'],
  web_set_title: function(title) {
    var text = UTF8ToString(title);
    document.title = text;
    webPlatform.page['screen'].setAttribute('aria-label', text);
  },

  // The address of a link that failed is put right at once, not after the
  // spacing of the changes typed.
  web_link_failed__deps: ['$webJourney'],
  web_link_failed: function() {
    webPlatform.page['linkNotice'].hidden = false;
    webJourney.lastReplace = -Infinity;
  },
});
