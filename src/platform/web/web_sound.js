// The bell. Browsers let a page sound only after the user has pressed
// something: the first key opens the audio, which then sleeps between beeps,
// since running audio costs CPU even when silent.

mergeInto(LibraryManager.library, {
  $webSound: {
    audio: null,
    beeping: false,
    tone: null,  // the program's beep: frequency, lengthMs, rampMs

    attach: function(tone) {
      webSound.tone = tone;
    },

    unlock: function() {
      if (webSound.audio || typeof AudioContext === 'undefined') return;
      webSound.audio = new AudioContext();
      webSound.audio.suspend();
    },

    // A short square wave like the PC speaker's; a beep asked for while one
    // still sounds is dropped.
    beep: function() {
      var audio = webSound.audio;
      if (!audio || webSound.beeping) return;
      webSound.beeping = true;
      audio.resume().then(function() {
        var start = audio.currentTime, length = webSound.tone['lengthMs'] / 1000;
        var ramp = webSound.tone['rampMs'] / 1000;
        var tone = audio.createOscillator(), gain = audio.createGain();
        tone.type = 'square';
        tone.frequency.value = webSound.tone['frequency'];
        gain.gain.setValueAtTime(0, start);
        gain.gain.linearRampToValueAtTime(0.15, start + ramp);
        gain.gain.setValueAtTime(0.15, start + length - ramp);
        gain.gain.linearRampToValueAtTime(0, start + length);
        tone.connect(gain).connect(audio.destination);
        tone.onended = function() {
          webSound.beeping = false;
          audio.suspend();
        };
        tone.start(start);
        tone.stop(start + length);
      }, function() {
        webSound.beeping = false;
      });
    },
  },

  web_bell__deps: ['$webSound', '$webTrace'],
  web_bell: function() {
    webTrace.count('bells');
    webSound.beep();
  },
});
