// The one piece of script the platform needs besides its C++: an event listener that hands the
// event back to C++ (frame/web/src/platform/events.cpp) with the token it was registered under,
// and the same for a callback before the next frame or in a task of its own; and a picture box's
// drawing put on its canvas in one call (frame/web/src/controls/canvas_replay.cpp).
Module["lessonListen"] = function (target, type, token) {
  target.addEventListener(type, function (event) {
    Module["lessonEvent"](token, event);
  });
};
Module["lessonFrame"] = function (token) {
  requestAnimationFrame(function () {
    Module["lessonEvent"](token, null);
  });
};
Module["lessonTask"] = function (token) {
  setTimeout(function () {
    Module["lessonEvent"](token, null);
  }, 0);
};
Module["lessonDraw"] = function (context, steps, strings) {
  var texts = strings.split("\x1f");
  for (var i = 0; i + 4 < steps.length; i += 5) {
    var kind = steps[i];
    if (kind === 0) {
      context.fillRect(steps[i + 1], steps[i + 2], steps[i + 3], steps[i + 4]);
    } else if (kind === 1) {
      context.fillText(texts[steps[i + 1]], steps[i + 2], steps[i + 3]);
    } else {
      context.fillStyle = texts[steps[i + 1]];
    }
  }
};
