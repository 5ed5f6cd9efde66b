// The one piece of script the platform needs besides its C++: an event listener that hands the
// event back to C++ (frame/web/src/platform/events.cpp) with the token it was registered under.
Module["lessonListen"] = function (target, type, token) {
  target.addEventListener(type, function (event) {
    Module["lessonEvent"](token, event);
  });
};
