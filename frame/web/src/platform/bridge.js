// The page's side of the platform's bridge (frame/web/src/platform/dom.h): the objects of the page
// the C++ holds, each at a place in one table, which the C++ knows by its number; and the few
// steps the platform takes on them. Texts cross as UTF-8, a pointer and a length into the
// program's memory; no object or text is made for what only crosses (a drawing's steps are read
// from the memory as it is). Places 1 and 2 are the window and the document, for the life of the
// page; 0 is no object (null, undefined).
mergeInto(LibraryManager.library, {
  $lessonObjects: [],
  $lessonObjects__postset: "lessonObjects.push(null, window, document);",
  $lessonFree: [],
  // The object's place in the table (a new one), which the C++ then owns; 0 for no object.
  $lessonKeep__deps: ["$lessonObjects", "$lessonFree"],
  $lessonKeep: function (object) {
    if (object === null || object === undefined)
      return 0;
    var place = lessonFree.length ? lessonFree.pop() : lessonObjects.length;
    lessonObjects[place] = object;
    return place;
  },
  // A short text of ASCII alone (a number, a length in pixels) is made here: a TextDecoder costs
  // more to call than such a text takes to read.
  $lessonText: function (pointer, length) {
    if (length > 24)
      return UTF8ToString(pointer, length);
    var text = "";
    for (var i = 0; i < length; ++i) {
      var byte = HEAPU8[pointer + i];
      if (byte > 127)
        return UTF8ToString(pointer, length);
      if (byte === 0)
        break;  // where UTF8ToString ends a text too
      text += String.fromCharCode(byte);
    }
    return text;
  },
  // A name (of a property, method, attribute, style property, event or tag), which the C++ passes
  // from its constants: decoded once and then known by where it lies, so that a step makes no
  // string of its name. The bytes are compared, as the same place may later hold another name.
  $lessonNames: {},
  $lessonName__deps: ["$lessonNames", "$lessonText"],
  $lessonName: function (pointer, length) {
    var known = lessonNames[pointer];
    if (known && known.bytes.length === length) {
      var i = 0;
      while (i < length && HEAPU8[pointer + i] === known.bytes[i])
        ++i;
      if (i === length)
        return known.name;
    }
    var name = lessonText(pointer, length);
    lessonNames[pointer] = {bytes: HEAPU8.slice(pointer, pointer + length), name: name};
    return name;
  },

  lesson_release__deps: ["$lessonObjects", "$lessonFree"],
  lesson_release: function (place) {
    lessonObjects[place] = null;
    lessonFree.push(place);
  },
  lesson_same__deps: ["$lessonObjects"],
  lesson_same: function (a, b) {
    return lessonObjects[a] === lessonObjects[b];
  },
  lesson_create__deps: ["$lessonKeep", "$lessonText", "$lessonName"],
  lesson_create: function (tag, length) {
    return lessonKeep(document.createElement(lessonName(tag, length)));
  },
  lesson_get__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_get: function (object, name, length) {
    return lessonKeep(lessonObjects[object][lessonName(name, length)]);
  },
  lesson_get_number__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  // A number; a truth as 1 or 0 (dom.h's Flag); NaN for anything else.
  lesson_get_number: function (object, name, length) {
    var value = lessonObjects[object][lessonName(name, length)];
    return typeof value === "number" ? value : typeof value === "boolean" ? +value : NaN;
  },
  // Writes the property's text into out (at most size bytes with its terminating zero); the
  // length of its UTF-8, which the C++ asks again with more room for where it did not fit; -1
  // where the property is no text.
  lesson_get_text__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_get_text: function (object, name, length, out, size) {
    var value = lessonObjects[object][lessonName(name, length)];
    if (typeof value !== "string")
      return -1;
    var bytes = lengthBytesUTF8(value);
    if (bytes < size)
      stringToUTF8(value, out, size);
    return bytes;
  },
  lesson_is_method__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_is_method: function (object, name, length) {
    return typeof lessonObjects[object][lessonName(name, length)] === "function";
  },
  lesson_set_text__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_set_text: function (object, name, length, value, valueLength) {
    lessonObjects[object][lessonName(name, length)] = lessonText(value, valueLength);
  },
  lesson_set_number__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_set_number: function (object, name, length, value) {
    lessonObjects[object][lessonName(name, length)] = value;
  },
  lesson_set_attribute__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_set_attribute: function (element, name, length, value, valueLength) {
    lessonObjects[element].setAttribute(lessonName(name, length), lessonText(value, valueLength));
  },
  lesson_set_style__deps: ["$lessonObjects", "$lessonText", "$lessonName"],
  lesson_set_style: function (element, name, length, value, valueLength) {
    lessonObjects[element].style.setProperty(lessonName(name, length),
                                             lessonText(value, valueLength));
  },
  lesson_call__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_call: function (object, name, length) {
    return lessonKeep(lessonObjects[object][lessonName(name, length)]());
  },
  lesson_call_text__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_call_text: function (object, name, length, text, textLength) {
    return lessonKeep(lessonObjects[object][lessonName(name, length)](lessonText(text, textLength)));
  },
  lesson_call_object__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_call_object: function (object, name, length, argument) {
    return lessonKeep(lessonObjects[object][lessonName(name, length)](lessonObjects[argument]));
  },
  // The method with the numbers, count doubles at the pointer.
  lesson_call_numbers__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_call_numbers: function (object, name, length, numbers, count) {
    var target = lessonObjects[object];
    var values = Array.prototype.slice.call(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count));
    return lessonKeep(target[lessonName(name, length)].apply(target, values));
  },
  lesson_insert_before__deps: ["$lessonObjects"],
  lesson_insert_before: function (parent, node, before) {
    lessonObjects[parent].insertBefore(lessonObjects[node], lessonObjects[before]);
  },
  lesson_append_rule__deps: ["$lessonObjects", "$lessonText"],
  lesson_append_rule: function (sheet, rule, length) {
    var target = lessonObjects[sheet];
    target.insertRule(lessonText(rule, length), target.cssRules.length);
  },
  // Focused without scrolling: in a frame, focus() would scroll the embedding page to it.
  lesson_focus__deps: ["$lessonObjects"],
  lesson_focus: function (element) {
    lessonObjects[element].focus({preventScroll: true});
  },
  // The picture's pixels, width times height RGBA bytes at the pointer, put on the canvas.
  lesson_put_pixels__deps: ["$lessonObjects"],
  lesson_put_pixels: function (canvas, pixels, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
    lessonObjects[canvas].getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0);
  },

  // An event of the type at the target, handed to the C++ with the token it listens under
  // (frame/web/src/platform/events.cpp); the same, without an event, before the next frame, in a
  // task of its own, or once the script that runs now is done.
  lesson_listen__deps: ["$lessonObjects", "$lessonKeep", "$lessonText", "$lessonName"],
  lesson_listen: function (target, type, length, token) {
    lessonObjects[target].addEventListener(lessonName(type, length), function (event) {
      _lesson_event(token, lessonKeep(event));
    });
  },
  lesson_frame: function (token) {
    requestAnimationFrame(function () {
      _lesson_event(token, 0);
    });
  },
  lesson_task: function (token) {
    setTimeout(function () {
      _lesson_event(token, 0);
    }, 0);
  },
  lesson_when_done: function (token) {
    Promise.resolve().then(function () {
      _lesson_event(token, 0);
    });
  },

  // A picture box's drawing put on its canvas in one call (frame/web/src/controls/
  // canvas_replay.cpp): count numbers at steps, five to a step, read where they lie; the texts
  // the steps name, each ended by \x1f.
  lesson_draw__deps: ["$lessonObjects", "$lessonText"],
  lesson_draw: function (context, steps, count, strings, length) {
    var target = lessonObjects[context];
    var step = HEAP32.subarray(steps >> 2, (steps >> 2) + count);
    var texts = lessonText(strings, length).split("\x1f");
    for (var i = 0; i + 4 < step.length; i += 5) {
      var kind = step[i];
      if (kind === 0) {
        target.fillRect(step[i + 1], step[i + 2], step[i + 3], step[i + 4]);
      } else if (kind === 1) {
        target.fillText(texts[step[i + 1]], step[i + 2], step[i + 3]);
      } else {
        target.fillStyle = texts[step[i + 1]];
      }
    }
  },
});
