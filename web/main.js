'use strict';

// Starts the program in the page, and again after it has ended.
(function () {
  const element = (id) => document.getElementById(id);
  const ended = element('ended');
  const endings = {
    1: 'Axiomatica has ended after an error report.',
    130: 'Axiomatica was stopped with Ctrl+C.',
    null: 'Axiomatica has stopped after an internal error.',
  };

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  const page = {
    screen: element('screen'),
    canvas: element('picture'),
    text: element('text'),
    cursor: element('cursor'),
    touchKeys: element('touch-keys'),
    deviceKeys: element('device-keys'),
    toggleFullscreen,
    ended(status) {
      element('ended-text').textContent = endings[status] ?? 'Axiomatica has ended.';
      ended.hidden = false;
      element('start-again').focus();
    },
  };

  function start() {
    ended.hidden = true;
    // The module object is the program's: the page and the tests read its state.
    window.axiomatica = { page };
    createAxiomatica(window.axiomatica);
  }

  element('start-again').addEventListener('click', start);
  element('fullscreen').addEventListener('click', toggleFullscreen);
  start();

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();
