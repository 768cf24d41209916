// The picture: the program's native pixels, enlarged to the canvas the page
// shows.

mergeInto(LibraryManager.library, {
  $webPicture__deps: ['$webPlatform'],
  $webPicture: {
    native: null,  // the picture at the mode's own size
    nativeContext: null,
    enlarged: null,  // the native pixels as blocks of whole device pixels
    enlargedContext: null,
    image: null,
    canvas: null,
    context: null,
    deviceSize: null,  // the device pixels the canvas covers, as last seen

    attach: function(page) {
      webPicture.canvas = page['canvas'];
      webPicture.native = document.createElement('canvas');
      // The page saves and prints the picture from its own pixels. Opaque,
      // as the program's pixels are: drawing it takes no blending.
      page['nativePicture'] = webPicture.native;
      webPicture.nativeContext = webPicture.native.getContext('2d', {alpha: false});
      webPicture.enlarged = document.createElement('canvas');
      webPicture.enlargedContext = webPicture.enlarged.getContext('2d', {alpha: false});
      webPicture.context = webPicture.canvas.getContext('2d', {alpha: false});
      webPicture.image = null;
      webPicture.deviceSize = null;
      // Watched in device pixels, so that a change of the pixel ratio alone
      // (a window moved to another screen, a zoom) fits the canvas anew.
      var observer = new ResizeObserver(function(entries) {
        var entry = entries[entries.length - 1], ratio = window.devicePixelRatio || 1;
        var reckoned = [Math.round(entry.contentRect.width * ratio), Math.round(entry.contentRect.height * ratio)];
        // The exact count where the browser gives one that fits the pixel
        // ratio (an emulated ratio may count the screen's own pixels).
        var exact = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        var fits = exact && Math.abs(exact.inlineSize - reckoned[0]) <= 1 && Math.abs(exact.blockSize - reckoned[1]) <= 1;
        webPicture.deviceSize = fits ? [exact.inlineSize, exact.blockSize] : reckoned;
        if (webPicture.image) webPicture.fit();
      });
      try {
        observer.observe(webPicture.canvas, {box: 'device-pixel-content-box'});
      } catch (unsupported) {
        observer.observe(webPicture.canvas);
      }
      webPlatform.atEnd(function() { observer.disconnect(); });
    },

    coveredPixels: function() {
      if (webPicture.deviceSize) return webPicture.deviceSize;
      var box = webPicture.canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
      return [Math.round(box.width * ratio), Math.round(box.height * ratio)];
    },

    // The canvas has the device pixels it covers, so that no browser scales
    // it again on the page. The picture is enlarged nearest-neighbour to whole
    // multiples of its pixels, at least as many as the canvas has, and scaled
    // down bilinearly from there: each edge is blended over at most one device
    // pixel, and the middle of every picture pixel keeps its colour.
    // Every engine samples bilinearly alike; their better filters differ and
    // reach past the edges. Sizing a canvas clears it: true when it did.
    resize: function() {
      var size = webPicture.coveredPixels(), native = webPicture.native;
      var canvas = webPicture.canvas, enlarged = webPicture.enlarged;
      var width = Math.max(1, size[0]), height = Math.max(1, size[1]);
      var enlargedWidth = native.width * Math.max(1, Math.ceil(width / native.width));
      var enlargedHeight = native.height * Math.max(1, Math.ceil(height / native.height));
      if (canvas.width === width && canvas.height === height && enlarged.width === enlargedWidth &&
          enlarged.height === enlargedHeight) return false;
      canvas.width = width;
      canvas.height = height;
      enlarged.width = enlargedWidth;
      enlarged.height = enlargedHeight;
      return true;
    },

    fit: function() {
      if (webPicture.resize()) webPicture.blit(0, webPicture.native.height);
    },

    // Shows native rows top to top + rows - 1 anew.
    blit: function(top, rows) {
      var native = webPicture.native, enlarged = webPicture.enlarged, canvas = webPicture.canvas;
      var scale = enlarged.height / native.height;
      webPicture.enlargedContext.imageSmoothingEnabled = false;
      webPicture.enlargedContext.drawImage(native, 0, top, native.width, rows, 0, top * scale, enlarged.width, rows * scale);
      // The smoothing reaches a little past the changed rows: they are drawn
      // from two rows around them, and only their own band is kept.
      var ratio = canvas.height / native.height;
      var from = Math.max(0, top - 2), to = Math.min(native.height, top + rows + 2);
      var context = webPicture.context;
      context.save();
      context.beginPath();
      context.rect(0, Math.floor(top * ratio), canvas.width, Math.ceil((top + rows) * ratio) - Math.floor(top * ratio));
      context.clip();
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'low';
      context.drawImage(enlarged, 0, from * scale, enlarged.width, (to - from) * scale,
        0, from * ratio, canvas.width, (to - from) * ratio);
      context.restore();
    },

    // The program's pixels, seen in place in its memory: the canvas copies
    // them from there, with no copy of its own between.
    show: function(pixels, width, height, top, rows) {
      var native = webPicture.native, image = webPicture.image;
      // A canvas given a new size is blank: all of it is put anew.
      if (native.width !== width || native.height !== height) {
        native.width = width;
        native.height = height;
        webPicture.enlarged.width = 0;
        top = 0;
        rows = height;
      }
      if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels ||
          image.width !== width || image.height !== height) {
        webPicture.image = image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      }
      webPicture.nativeContext.putImageData(image, 0, 0, 0, top, width, rows);
      if (webPicture.resize()) {
        top = 0;
        rows = height;
      }
      webPicture.blit(top, rows);
    },
  },

  web_show_picture__deps: ['$webPicture', '$webTrace'],
  web_show_picture: function(pixels, width, height, top, rows) {
    webPicture.show(pixels, width, height, top, rows);
    webTrace.count('frames');
  },
});
