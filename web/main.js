'use strict';

// The program is compiled once: starting it again takes the same compiled
// code, so that it never meets the files of another version. Run first in
// the page's head as soon as this script arrives, the compiling goes along with
// the wasm's bytes as they come in (one fetch: not every engine hands a
// preload to a later fetch); the page names the wasm of its own version on
// this script's element.
const compileAxiomatica = (function () {
  const wasm = document.currentScript.dataset.program;
  let compiled = null;
  return function compile() {
    if (!compiled) {
      const fetchWasm = () => fetch(wasm, { credentials: 'same-origin' }).then((response) => {
        if (!response.ok) throw new Error(`failed to load ${wasm} (HTTP ${response.status})`);
        return response;
      });
      compiled = (WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(fetchWasm()).catch((error) => {
          // A server that sends the wasm under another MIME type.
          if (!(error instanceof TypeError) || /fetch|load|network/i.test(error.message)) throw error;
          return fetchWasm().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
        })
        : fetchWasm().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
      compiled.catch(() => { compiled = null; });
    }
    return compiled;
  };
})();
compileAxiomatica();

// Starts the program in the page, and again after it has ended; says so in
// one sentence when it cannot start. It needs the page's elements and the
// program's script, both there once the page is parsed.
function startAxiomaticaPage() {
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
      return;
    }
    if (!document.documentElement.requestFullscreen) return;
    document.documentElement.requestFullscreen().then(() => {
      // A phone held upright shows the picture larger turned on its side.
      if (matchMedia('(orientation: portrait)').matches && screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').catch(() => {});
      }
    }, () => {});
  }

  // What went wrong before the program ran, in words for the person at the page.
  function failureSentence(reason) {
    const text = `${reason && reason.name ? reason.name : ''} ${reason && reason.message ? reason.message : reason}`;
    if (/LinkError/.test(text)) {
      return 'Axiomatica could not start because its files are from two different versions.';
    }
    if (/CSP|Content.Security|unsafe-eval|EvalError/i.test(text)) {
      return 'Axiomatica could not start because this site does not allow it to run WebAssembly.';
    }
    if (/fetch|load|network/i.test(text)) {
      return 'Axiomatica could not start because its files could not be loaded.';
    }
    return 'Axiomatica could not start in this browser.';
  }

  let running = null;  // detaches the running program from the page
  let failedAlready = false;

  function failed(reason) {
    if (failedAlready) return;
    failedAlready = true;
    element('failed-text').textContent = failureSentence(reason);
    element('failed').hidden = false;
    element('reload').focus();
  }

  // The program's end: its own, or a crash after it started.
  function end(status) {
    running = null;
    element('ended-text').textContent = endings[status] ?? 'Axiomatica has ended.';
    ended.hidden = false;
    element('start-again').focus();
  }

  const page = {
    screen: element('screen'),
    canvas: element('picture'),
    text: element('text'),
    spoken: element('spoken'),
    cursor: element('cursor'),
    touchKeys: element('touch-keys'),
    deviceKeys: element('device-keys'),
    menu: element('menu'),
    copyLink: element('copy-link'),
    linkCopy: element('link-copy'),
    linkField: element('link-field'),
    linkStatus: element('link-status'),
    share: element('share'),
    linkNotice: element('link-notice'),
    toggleFullscreen,
    // What the figure on the screen shows, in words ('' where there is none):
    // the screen's description, said once after the page's text.
    figure: '',
    unsaidFigure: '',
    describeFigure(words) {
      page.figure = words;
      page.unsaidFigure = words;
      element('figure-words').textContent = words;
    },
    started(detach) {
      running = detach;
    },
    ended: end,
  };

  function start() {
    ended.hidden = true;
    if (typeof createAxiomatica !== 'function') {
      failed(new Error('axiomatica.js could not be loaded'));
      return;
    }
    const module = {
      page,
      instantiateWasm(imports, receive) {
        compileAxiomatica()
          .then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
          .catch(failed);
        return {};
      },
      // Set before the module starts, so that no failure goes unsaid.
      onAbort(what) {
        if (running) {
          running();
          end(null);
        } else {
          failed(what);
        }
      },
    };
    // The page's other scripts (the handouts) reach the program's picture
    // through it.
    window.axiomatica = module;
    createAxiomatica(module).catch((reason) => {
      if (!running) failed(reason);
    });
  }

  // The hints outside the picture: once hidden, they stay hidden for the
  // visit (the page stores nothing beyond it).
  function hideable(hint, button) {
    const key = `axiomatica-${hint.id}-hidden`;
    let hidden = false;
    try {
      hidden = sessionStorage.getItem(key) === 'yes';
    } catch {
      // no storage: the hint shows again after a reload
    }
    hint.hidden = hidden;
    element(button).addEventListener('click', () => {
      hint.hidden = true;
      try {
        sessionStorage.setItem(key, 'yes');
      } catch {
        // no storage: hidden until a reload
      }
      page.screen.focus();
    });
  }

  hideable(element('keys-help'), 'keys-help-hide');
  hideable(element('turn-hint'), 'turn-hint-hide');
  element('start-again').addEventListener('click', start);
  element('reload').addEventListener('click', () => location.reload());
  element('fullscreen').addEventListener('click', toggleFullscreen);
  start();

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
}

// This script runs in the page's head: the rest of the page, and the
// program's script after it, are there once the page is parsed.
if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', startAxiomaticaPage);
} else {
  startAxiomaticaPage();
}
