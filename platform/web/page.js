// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of the browser front end: the browser's own elements for
// the controls, made, moved and captioned as WebFormView.cpp asks
// (PageCalls.h), and the browser's events handed back to it. What a control
// shows is decided on the C++ side; this side only knows the browser.
var KelvaraPage = {
  $kv__deps: ['malloc', 'free'],
  $kv: {
    view: 0,
    ratio: 1,     // device pixels a CSS pixel
    elements: [],
    viewport: [0, 0], // the viewport's size in CSS pixels, as last reported
    errors: [],   // messages waiting for the one on screen to close
    spoken: '',   // the live region's last text
    canvas: null, // measures captions
    // Roles, as FormOutline.h numbers them.
    CHART: 0, STATIC_TEXT: 1, GROUPING: 2, GRAPHIC: 3,
    decoder: null, // made at first use: a library's objects hold only data
    encoder: null,
    text: function(pointer) {
      var end = HEAPU8.indexOf(0, pointer);
      kv.decoder = kv.decoder || new TextDecoder();
      return kv.decoder.decode(HEAPU8.subarray(pointer, end));
    },
    // Calls `use` with the text in the module's memory: its pointer and length.
    withText: function(text, use) {
      kv.encoder = kv.encoder || new TextEncoder();
      var bytes = kv.encoder.encode(text);
      var pointer = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      HEAPU8[pointer + bytes.length] = 0;
      try {
        return use(pointer, bytes.length);
      } finally {
        _free(pointer);
      }
    },
    make: function(tag, attributes, parent) {
      var element = document.createElement(tag);
      for (var name in attributes) element.setAttribute(name, attributes[name]);
      if (parent) parent.appendChild(element);
      return element;
    },
    colour: function(value) {
      return '#' + (0x1000000 + value).toString(16).slice(1);
    },
    idOf: function(element) {
      return kv.elements.indexOf(element);
    },
    // Whatever a box now holds goes to the model; the box shows what it keeps.
    textChanged: function(box, id) {
      var shown = kv.withText(box.value, function(pointer, length) {
        var echo = _kvTextChanged(kv.view, id, pointer, length);
        return echo ? kv.text(echo) : null;
      });
      if (shown !== null) {
        box.value = shown;
        box.setSelectionRange(shown.length, shown.length);
      }
    },
    // Typed characters, each through the key filter, in place of the selection.
    typed: function(box, id, data, start, end) {
      var kept = '';
      for (var character of data) {
        var code = _kvTyped(kv.view, id, character.codePointAt(0));
        if (code) kept += String.fromCodePoint(code);
      }
      if (kept) {
        box.setRangeText(kept, start, end, 'end');
        kv.textChanged(box, id);
      }
    },
    listenToBox: function(box, id) {
      var before = null; // the box as it was when a composition began
      box.addEventListener('beforeinput', function(event) {
        if (event.inputType === 'insertText' && !event.isComposing) {
          event.preventDefault();
          kv.typed(box, id, event.data || '', box.selectionStart, box.selectionEnd);
        } else if (event.inputType === 'insertFromComposition') {
          // WebKit's commit of a composition, or of a character no key has
          // (an emoji), which it sends as one.
          event.preventDefault();
          var range = before || {start: box.selectionStart, end: box.selectionEnd};
          if (before) box.value = before.value;
          before = null;
          kv.typed(box, id, event.data || '', range.start, range.end);
        } else if (event.inputType === 'deleteContentBackward' && _kvTyped(kv.view, id, 8) === 0) {
          event.preventDefault();
        }
      });
      box.addEventListener('input', function(event) {
        if (event.inputType !== 'insertCompositionText' && !event.isComposing) {
          kv.textChanged(box, id);
        }
      });
      box.addEventListener('paste', function(event) {
        event.preventDefault();
        var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
        box.setRangeText(text, box.selectionStart, box.selectionEnd, 'end');
        kv.textChanged(box, id);
      });
      // An input method's text reaches the key filter once it is composed.
      box.addEventListener('compositionstart', function() {
        before = {value: box.value, start: box.selectionStart, end: box.selectionEnd};
      });
      box.addEventListener('compositionend', function(event) {
        if (!before) return;
        box.value = before.value;
        kv.typed(box, id, event.data || '', before.start, before.end);
        before = null;
      });
    },
    showNextError: function() {
      var dialog = document.getElementById('kv-error');
      if (dialog.open || kv.errors.length === 0) return;
      var message = kv.errors.shift();
      dialog.kvReturnTo = document.activeElement;
      document.getElementById('kv-error-title').textContent = message.title;
      document.getElementById('kv-error-text').textContent = message.text;
      dialog.showModal();
      document.getElementById('kv-error-ok').focus();
    },
    reportViewport: function() {
      kv.viewport = [window.innerWidth, window.innerHeight];
      _kvViewportChanged(kv.view, _kvViewportWidth(), _kvViewportHeight());
      // Another screen's ratio comes without a resize.
      matchMedia('(resolution: ' + kv.ratio + 'dppx)')
          .addEventListener('change', kv.reportViewport, {once: true});
    },
    // Device pixels as CSS lengths.
    css: function(devicePixels) {
      return devicePixels / kv.ratio + 'px';
    }
  },

  kvOpenPage__deps: ['$kv', 'kvViewportWidth', 'kvViewportHeight', 'kvDeviceRatio'],
  kvOpenPage: function(view, title, icon, side, fontPixels) {
    kv.view = view;
    document.title = kv.text(title);
    document.getElementById('kv-title').textContent = document.title;
    // Read now, while nothing is laid out yet: later it would cost a layout.
    kv.viewport = [window.innerWidth, window.innerHeight];
    // The icon once the form is drawn: it is no part of what a pupil waits for.
    requestAnimationFrame(function() { setTimeout(function() {
      var canvas = kv.make('canvas', {width: side, height: side});
      var pixels = new ImageData(side, side);
      for (var i = 0; i < side * side; ++i) {
        var argb = HEAPU32[(icon >> 2) + i];
        pixels.data.set([(argb >>> 16) & 255, (argb >>> 8) & 255, argb & 255, argb >>> 24], i * 4);
      }
      canvas.getContext('2d').putImageData(pixels, 0, 0);
      document.getElementById('kv-icon').href = canvas.toDataURL('image/png');
    }); });
    kv.canvas = kv.make('canvas', {});
    var form = document.getElementById('kv-form');
    form.style.font = fontPixels + 'px system-ui, sans-serif';
    window.addEventListener('resize', kv.reportViewport);
    // Tab walks the form's own stops, round and round, as on the desktop.
    document.addEventListener('keydown', function(event) {
      if (document.getElementById('kv-error').open) return; // the message's own keys
      // Enter presses no button of the form, as on the desktop; Space does.
      if (event.key === 'Enter' && event.target.tagName === 'BUTTON') {
        event.preventDefault();
        return;
      }
      // (WebKitGTK names Shift+Tab's key "Unidentified"; its code is Tab's.)
      var tab = event.key === 'Tab' || event.keyCode === 9;
      if (!tab || event.altKey || event.ctrlKey || event.metaKey) return;
      if (_kvMoveFocus(kv.view, kv.idOf(document.activeElement), event.shiftKey ? 1 : 0)) {
        event.preventDefault();
      }
    }, true);
    var dialog = document.getElementById('kv-error');
    document.getElementById('kv-error-ok').addEventListener('click', function() {
      dialog.close();
    });
    dialog.addEventListener('close', function() {
      if (dialog.kvReturnTo && dialog.kvReturnTo.isConnected) dialog.kvReturnTo.focus();
      kv.showNextError();
    });
  },

  kvCreate__deps: ['$kv'],
  kvCreate: function(id, kind, parentId, objectName, role, ignored) {
    var parent = parentId < 0 ? document.getElementById('kv-form') : kv.elements[parentId];
    var attributes = {id: kv.text(objectName), class: 'kv'};
    var element;
    switch (kind) {
      case 0: // picture box
        element = kv.make('div', attributes, parent);
        element.classList.add('kv-picture');
        element.tabIndex = 0;
        if (role === kv.CHART) element.setAttribute('role', 'figure');
        break;
      case 1: // frame
        element = kv.make('fieldset', attributes, parent);
        kv.make('div', {class: 'kv-edge', 'aria-hidden': 'true'}, element);
        element.kvCaption = kv.make('legend', {}, element);
        break;
      case 2: // label
        element = kv.make('div', attributes, parent);
        element.kvBody = kv.make('div', {class: 'kv-body'}, element);
        element.kvCaption = kv.make('span', {class: 'kv-caption'}, element);
        break;
      case 3: // shape
        element = kv.make('div', attributes, parent);
        if (role === kv.STATIC_TEXT) {
          element.kvItem = kv.make('span', {class: 'kv-unseen'}, element);
        } else {
          element.setAttribute('aria-hidden', 'true');
        }
        break;
      case 4: // command button
        attributes.type = 'button';
        element = kv.make('button', attributes, parent);
        element.addEventListener('click', function() { _kvPressed(kv.view, id); });
        break;
      case 5: // text box, never in a form that Enter would send
        element = kv.make('input', Object.assign(attributes, {
          type: 'text', inputmode: 'numeric', autocomplete: 'off', spellcheck: 'false'}), parent);
        kv.listenToBox(element, id);
        break;
    }
    if (ignored) element.setAttribute('aria-hidden', 'true');
    element.kvKind = kind;
    kv.elements[id] = element;
  },

  kvLabelFor__deps: ['$kv'],
  kvLabelFor: function(labelId, controlId) {
    // The browser's own label: a click on it focuses the box it names.
    var old = kv.elements[labelId];
    var label = kv.make('label', {id: old.id, class: old.className,
                                  for: kv.elements[controlId].id});
    while (old.firstChild) label.appendChild(old.firstChild);
    Object.assign(label, {kvBody: old.kvBody, kvCaption: old.kvCaption, kvKind: old.kvKind});
    old.replaceWith(label);
    kv.elements[labelId] = label;
  },

  kvChartItem__deps: ['$kv'],
  kvChartItem: function(id) {
    var item = kv.elements[id];
    item.parentNode.appendChild(item);
  },

  kvLook__deps: ['$kv'],
  kvLook: function(id, fore, back, fill, families, bold, italic, underline, strikeOut, centred) {
    var element = kv.elements[id];
    var style = element.style;
    if (fore >= 0) style.color = kv.colour(fore);
    if (fill >= 0) style.background = kv.colour(fill);
    if (back >= 0) (element.kvBody || element).style.background = kv.colour(back);
    var faces = kv.text(families);
    if (faces) style.fontFamily = faces;
    style.fontWeight = bold ? 'bold' : '';
    style.fontStyle = italic ? 'italic' : '';
    style.textDecoration = [underline ? 'underline' : '', strikeOut ? 'line-through' : '']
        .join(' ').trim();
    if (element.kvCaption && element.kvBody) style.textAlign = centred ? 'center' : 'left';
  },

  kvPlace__deps: ['$kv'],
  kvPlace: function(id, left, top, width, height, visible) {
    var element = kv.elements[id];
    var place = [left, top, width, height, kv.ratio].join(' ');
    if (element.kvPlace !== place) {
      element.kvPlace = place;
      Object.assign(element.style, {left: kv.css(left), top: kv.css(top),
                                    width: kv.css(width), height: kv.css(height)});
    }
    if (element.hidden !== !visible) element.hidden = !visible; // a write restyles, even of the same
  },

  kvLabelBody__deps: ['$kv'],
  kvLabelBody: function(id, left, top, width, height, pixelSize) {
    var element = kv.elements[id];
    var body = [left, top, width, height, pixelSize, kv.ratio].join(' ');
    if (element.kvBodyPlace === body) return;
    element.kvBodyPlace = body;
    Object.assign(element.kvBody.style, {left: kv.css(left), top: kv.css(top),
                                         width: kv.css(width), height: kv.css(height)});
    // Centred captions spread over the whole area, from the body's top.
    var caption = element.kvCaption.style;
    caption.top = kv.css(top);
    caption.left = element.style.textAlign === 'center' ? '0' : kv.css(left);
    caption.right = '0';
    caption.fontSize = pixelSize ? kv.css(pixelSize) : '';
  },

  kvCaption__deps: ['$kv'],
  kvCaption: function(id, pointer) {
    var element = kv.elements[id];
    var caption = kv.text(pointer);
    if (element.kvKind === 5) {
      if (element.value !== caption) element.value = caption;
    } else if (element.kvKind === 4 || element.kvCaption) {
      var target = element.kvCaption || element;
      if (target.textContent !== caption) target.textContent = caption;
    }
    element.kvShown = caption;
  },

  kvName__deps: ['$kv'],
  kvName: function(id, pointer) {
    var element = kv.elements[id];
    var name = kv.text(pointer);
    if (element.kvItem) {
      if (element.kvItem.textContent !== name) element.kvItem.textContent = name;
    } else if (element.kvKind !== 2 && name !== element.kvShown) {
      if (element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
    } else {
      element.removeAttribute('aria-label');
    }
  },

  kvFormSize: function(width, height) {
    var form = document.getElementById('kv-form').style;
    form.width = width + 'px';
    form.height = height + 'px';
  },

  kvFocus__deps: ['$kv'],
  kvFocus: function(id, selectAll) {
    var element = kv.elements[id];
    element.focus();
    if (selectAll) element.select();
  },

  kvPointer: function(busy) {
    // A pane over the page that shows it: one element to restyle, where a
    // rule for every element would restyle them all, twice a series.
    document.getElementById('kv-busy').hidden = !busy;
  },

  kvAnnounce__deps: ['$kv'],
  kvAnnounce: function(pointer) {
    // A new node each time; and a screen reader that takes a text like the
    // last for an echo of it (Orca does) gets it with a no-break space at
    // its end every other time, which it speaks as nothing.
    var live = document.getElementById('kv-live');
    var sentence = document.createElement('p');
    var text = kv.text(pointer);
    kv.spoken = kv.spoken === text ? text + '\u00a0' : text;
    sentence.textContent = kv.spoken;
    live.replaceChildren(sentence);
  },

  kvError__deps: ['$kv'],
  kvError: function(title, text) {
    kv.errors.push({title: kv.text(title), text: kv.text(text)});
    kv.showNextError();
  },

  kvTextWidth__deps: ['$kv'],
  kvTextWidth: function(id, pixelSize, pointer) {
    var style = kv.elements[id].style;
    var context = kv.canvas.getContext('2d');
    context.font = (style.fontWeight || '') + ' ' + pixelSize + 'px ' +
                   (style.fontFamily || 'sans-serif');
    return Math.ceil(context.measureText(kv.text(pointer)).width);
  },

  kvDeviceRatio__deps: ['$kv'],
  kvDeviceRatio: function() {
    kv.ratio = window.devicePixelRatio || 1;
    // A pixel's border in whole device pixels, so that what it holds starts
    // on one.
    document.documentElement.style.setProperty('--kv-pixel',
                                               kv.css(Math.max(1, Math.round(kv.ratio))));
    return kv.ratio;
  },

  kvViewportWidth__deps: ['$kv'],
  kvViewportWidth: function() {
    return kv.viewport[0];
  },
  kvViewportHeight__deps: ['$kv'],
  kvViewportHeight: function() {
    return kv.viewport[1];
  }
};

mergeInto(LibraryManager.library, KelvaraPage);
