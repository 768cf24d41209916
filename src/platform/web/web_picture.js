// The picture: the program's native pixels, enlarged to the canvas the page
// shows.

mergeInto(LibraryManager.library, {
  $webPicture: {
    native: null,  // the picture at the mode's own size, before enlarging
    nativeContext: null,
    image: null,
    canvas: null,
    context: null,
    screen: null,

    attach: function(page) {
      webPicture.canvas = page['canvas'];
      webPicture.screen = page['screen'];
      webPicture.native = document.createElement('canvas');
      webPicture.nativeContext = webPicture.native.getContext('2d');
      webPicture.context = webPicture.canvas.getContext('2d', {alpha: false});
      webPicture.image = null;
      // Watched in device pixels, so that a change of the pixel ratio alone
      // (a window moved to another screen, a zoom) fits the canvas anew.
      var observer = new ResizeObserver(function() {
        if (webPicture.image) webPicture.fit();
      });
      try {
        observer.observe(webPicture.canvas, {box: 'device-pixel-content-box'});
      } catch (unsupported) {
        observer.observe(webPicture.canvas);
      }
      webPlatform.atEnd(function() { observer.disconnect(); });
    },

    deviceSize: function() {
      var box = webPicture.screen.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      return [Math.round(box.width * ratio), Math.round(box.height * ratio)];
    },

    // The canvas holds whole multiples of the native pixels, enlarged
    // nearest-neighbour to at least the device pixels the page gives it; the
    // page's scaling of the canvas to its 4:3 area is then smooth but sharp.
    fit: function() {
      var size = webPicture.deviceSize(), native = webPicture.native, canvas = webPicture.canvas;
      var width = native.width * Math.max(1, Math.ceil(size[0] / native.width));
      var height = native.height * Math.max(1, Math.ceil(size[1] / native.height));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        webPicture.blit(0, native.height);
      }
    },

    // Enlarges native rows top to top + rows - 1 into the canvas.
    blit: function(top, rows) {
      var canvas = webPicture.canvas, context = webPicture.context, native = webPicture.native;
      var scale = canvas.height / native.height;
      context.imageSmoothingEnabled = false;
      context.drawImage(native, 0, top, native.width, rows, 0, top * scale, canvas.width, rows * scale);
    },

    show: function(pixels, width, height, top, rows) {
      var native = webPicture.native;
      if (native.width !== width || native.height !== height || !webPicture.image) {
        native.width = width;
        native.height = height;
        webPicture.image = webPicture.nativeContext.createImageData(width, height);
        webPicture.fit();
      }
      var start = top * width * 4, end = (top + rows) * width * 4;
      webPicture.image.data.set(HEAPU8.subarray(pixels + start, pixels + end), start);
      webPicture.nativeContext.putImageData(webPicture.image, 0, 0, 0, top, width, rows);
      webPicture.blit(top, rows);
    },
  },

  web_show_picture__deps: ['$webPicture', '$webTrace'],
  web_show_picture: function(pixels, width, height, top, rows) {
    webPicture.show(pixels, width, height, top, rows);
    webTrace.count('frames');
  },
});
