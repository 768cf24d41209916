'use strict';

// What a teacher takes away from the page: the place named in a heading, the
// screen saved as a PNG picture, and a printed handout (print.css) with the
// place's name, the figure's description and the page's link under the picture.
(function () {
  const element = (id) => document.getElementById(id);
  const kProgram = 'Axiomatica';
  // The saved picture is at least this large, its width a whole multiple of
  // the mode's pixels.
  const kLeastWidth = 1280;

  // The program's title is "Axiomatica - Section - page N": the place is the
  // part after the program's name.
  function placeOf(title) {
    const parts = title.split(' - ');
    return parts.length > 1 ? parts.slice(1).join(', ') : '';
  }

  function showPlace() {
    const place = placeOf(document.title);
    element('place').textContent = place ? `${kProgram}: ${place}` : kProgram;
    element('handout-place').textContent = place ? `${kProgram}: ${place}` : kProgram;
    element('handout-link').textContent = location.href;
  }

  // "axiomatica-geometry-on-a-plane-page-10.png"
  function fileName() {
    const words = [kProgram, placeOf(document.title)].join(' ').toLowerCase().match(/[a-z0-9]+/g);
    return `${words.join('-')}.png`;
  }

  // The program's own pixels enlarged by whole multiples, across to at least
  // kLeastWidth, and brought to the 4:3 screen's height: each pixel keeps
  // its colour at its middle, as on the page.
  function pictureCanvas(native) {
    const across = Math.ceil(kLeastWidth / native.width);
    const width = native.width * across, height = width * 3 / 4;
    const down = Math.ceil(height / native.height);
    const enlarged = document.createElement('canvas');
    enlarged.width = width;
    enlarged.height = native.height * down;
    const enlargedContext = enlarged.getContext('2d');
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(native, 0, 0, enlarged.width, enlarged.height);
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const context = picture.getContext('2d');
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(enlarged, 0, 0, width, height);
    return picture;
  }

  function savePicture() {
    const native = window.axiomatica && window.axiomatica.page.nativePicture;
    if (!native || !native.width) return;
    pictureCanvas(native).toBlob((png) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(png);
      link.download = fileName();
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
    }, 'image/png');
  }

  new MutationObserver(showPlace).observe(document.querySelector('title'), { childList: true, characterData: true, subtree: true });
  window.addEventListener('popstate', showPlace);
  window.addEventListener('beforeprint', showPlace);
  showPlace();
  element('save-picture').addEventListener('click', savePicture);
  element('print').addEventListener('click', () => window.print());
})();
