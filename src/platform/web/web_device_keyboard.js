// The device's own keyboard types into a hidden field. Keyboards that compose
// (every IME, most phone keyboards) show each step of a word in the field
// before they commit it: only committed text is typed, once. What the field
// holds after a change is typed and the field emptied; while a composition
// runs it is left alone.

mergeInto(LibraryManager.library, {
  $webDeviceKeyboard__deps: ['$webPlatform', '$webKeys'],
  $webDeviceKeyboard: {
    composing: false,

    typeWhatIsHeld: function(field) {
      var text = field.value;
      field.value = '';
      if (text) webKeys.type(text);
    },

    attach: function(page) {
      var field = page['deviceKeys'];
      webDeviceKeyboard.composing = false;
      field.value = '';
      webPlatform.listen(field, 'compositionstart', function() {
        webDeviceKeyboard.composing = true;
      });
      webPlatform.listen(field, 'compositionend', function() {
        webDeviceKeyboard.composing = false;
        webDeviceKeyboard.typeWhatIsHeld(field);
      });
      webPlatform.listen(field, 'input', function(event) {
        if (webDeviceKeyboard.composing || event.isComposing) return;
        // A deletion in the emptied field is the keyboard's Backspace.
        if (event.inputType && event.inputType.indexOf('delete') === 0) {
          field.value = '';
          webKeys.press('Backspace', 0);
          return;
        }
        webDeviceKeyboard.typeWhatIsHeld(field);
      });
    },
  },
});
