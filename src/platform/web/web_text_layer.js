// The rows as text over the picture, where find-in-page, selection and
// screen readers find them. Blank rows are hidden from readers. What a reader
// hears goes through a live region of its own, and only what changed: a new
// page once, a typed character as that character, said when the program
// next waits for a key. While the program pauses (its opening animation,
// say) the rows are busy. A page with a figure has its description said once
// after its text (the page keeps it as the screen's description); there the
// figure's labels, rows without a word of their own, are not said apart.

mergeInto(LibraryManager.library, {
  $webTextLayer: {
    rows: [],
    heard: [],  // the rows as last said, without trailing blanks
    shown: [],
    quiet: false,
    page: null,

    attach: function(page, rows) {
      var layer = webTextLayer;
      layer.page = page;
      page['text'].textContent = '';
      page['text'].style.setProperty('--rows', rows);
      layer.rows = [];
      layer.heard = [];
      layer.shown = [];
      for (var row = 0; row < rows; ++row) {
        var element = page['text'].appendChild(document.createElement('div'));
        element.setAttribute('aria-hidden', 'true');
        layer.rows.push(element);
        layer.heard.push('');
        layer.shown.push('');
      }
      layer.setQuiet(false);
    },

    setQuiet: function(quiet) {
      webTextLayer.quiet = quiet;
      webTextLayer.page['text'].setAttribute('aria-busy', String(quiet));
      webTextLayer.page['spoken'].setAttribute('aria-busy', String(quiet));
    },

    show: function(lines) {
      var layer = webTextLayer;
      layer.rows.forEach(function(element, row) {
        var line = lines[row] || '';
        if (element.textContent !== line) element.textContent = line;
      });
      layer.shown = layer.rows.map(function(element) { return element.textContent.replace(/\s+$/, ''); });
      layer.exposeRows();
    },

    // Readers find the rows with words, and on a figure page not its labels.
    exposeRows: function() {
      var layer = webTextLayer, figure = layer.page['figure'];
      layer.rows.forEach(function(element, row) {
        var words = layer.words(layer.shown[row]);
        if (words && !(figure && layer.isLabel(words))) {
          element.removeAttribute('aria-hidden');
        } else {
          element.setAttribute('aria-hidden', 'true');
        }
      });
    },

    busy: function() {
      if (!webTextLayer.quiet) webTextLayer.setQuiet(true);
    },

    settled: function() {
      if (webTextLayer.quiet) webTextLayer.setQuiet(false);
      webTextLayer.exposeRows();
      webTextLayer.sayFigure(webTextLayer.sayChanges());
    },

    // A label stands on a figure: it holds no word of three letters or more
    // (a lone "R", "+1", "C A", "-360 0 360 deg.").
    isLabel: function(line) {
      return !/[A-Za-z]{3,}/.test(line.replace(/\bdeg\b/g, ''));
    },

    // After the page's text when that was just said, else alone.
    sayFigure: function(afterText) {
      var page = webTextLayer.page, words = page['unsaidFigure'];
      if (!words) return;
      page['unsaidFigure'] = '';
      var said = document.createElement('p');
      said.textContent = words;
      if (afterText) {
        page['spoken'].appendChild(said);
      } else {
        page['spoken'].replaceChildren(said);
      }
    },

    // Blocks, squares and frame lines are pictures, not words.
    words: function(line) {
      return line.replace(/[\u2500-\u25ff]/g, ' ').replace(/\s+/g, ' ').trim();
    },

    // One changed row that grew at its end was typed into: the new characters
    // are said. Otherwise the changed rows are said, blank ones left out.
    sayChanges: function() {
      var layer = webTextLayer, changed = [];
      layer.shown.forEach(function(line, row) {
        if (line !== layer.heard[row]) changed.push(row);
      });
      if (!changed.length) return false;
      var said, figure = layer.page['figure'];
      var before = layer.heard[changed[0]], after = layer.shown[changed[0]];
      if (changed.length === 1 && after.length > before.length && after.indexOf(before) === 0) {
        said = after.slice(before.length).trim();
      } else {
        said = changed.map(function(row) { return layer.words(layer.shown[row]); }).filter(function(line) {
          return line && !(figure && layer.isLabel(line));
        }).join('\n');
      }
      layer.heard = layer.shown.slice();
      if (!said) return false;
      var words = document.createElement('p');
      words.textContent = said;
      layer.page['spoken'].replaceChildren(words);
      return true;
    },
  },

  web_show_rows__deps: ['$webTextLayer'],
  web_show_rows: function(text) {
    webTextLayer.show(UTF8ToString(text).split('\n'));
  },
});
