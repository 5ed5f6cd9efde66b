// Right after the form's markup, before the page's first paint, the same in every lesson's page:
// the form scaled and placed in the viewport as the program will scale and place it (the core's
// PageFittingScale, and Load's placement rule, frame::PlaceOnScreen, with its single-precision
// twips), so that nothing moves when the program takes the form over; then shown, with the focus
// where the program puts it. Until the
// program is ready, a press on one of its buttons is kept (window.lessonPresses, by the button's
// id), and the program carries it out once ready; what is typed stays in its box.
(function () {
  var root = document.documentElement;
  var form = document.querySelector(".lesson-form");
  if (!form)
    return;
  root.className += " lesson-runs";
  var single = Math.fround;
  var width = parseFloat(form.style.width);
  var height = parseFloat(form.style.height);
  var viewWidth = root.clientWidth;
  var viewHeight = root.clientHeight;
  function axis(length, room) {
    return length <= 0 || length <= room ? 1 : room / length;
  }
  var scale = 1;
  if (width > 0 && height > 0 && viewWidth > 0 && viewHeight > 0) {
    scale = Math.min(Math.max(Math.min(axis(width, viewWidth), axis(height, viewHeight)), 1e-3), 1);
    scale = Math.floor(scale * 1e6) / 1e6;
  }
  // Halves away from zero, as the C++ rounds twips to pixels.
  function pixels(twips) {
    var value = twips / 15;
    return value < 0 ? -Math.round(-value) : Math.round(value);
  }
  var left = single((single(single(viewWidth) * 15) - single(single(width * scale) * 15)) / 2);
  var top = single((single(single(viewHeight) * 15) - single(single(height * scale) * 15)) / 3);
  form.style.transform = scale === 1 ? "none" : "scale(" + Math.round(scale * 1e6) / 1e6 + ")";
  form.style.left = pixels(left) + "px";
  form.style.top = pixels(top) + "px";
  form.style.visibility = "visible";
  // The focus on the first control of the tab order (the first that takes it in the page), as the
  // program gives it; in a frame the embedding page keeps its focus.
  var first = form.querySelector("[tabindex='0']");
  if (first && window.top === window.self)
    first.focus({"preventScroll": true});
  var presses = [];
  window.lessonPresses = presses;
  // Once the program has taken the presses over, a click costs this listener one comparison.
  document.addEventListener("click", function (event) {
    if (window.lessonPresses !== presses)
      return;
    var button = event.target && event.target.closest ? event.target.closest("button") : null;
    if (button && form.contains(button))
      presses.push(button.id);
  }, true);
})();
