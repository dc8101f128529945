// The game's area on the page: the largest rectangle of the game's 5:3 shape that fits the
// window, centred, in whole CSS pixels (a multiple of 5 wide, so exactly 5:3); the rest of the
// page shows the background colour. The game draws it in device pixels (its window is
// high-density), so it is sharp at every pixel ratio. A page taller than wide on a touch screen
// is a phone held upright: the body gets the class "upright" and the game waits
// (page_support.js). A narrow window driven by a mouse is no phone to turn: its game's area is
// letterboxed like any other and plays on.
var tidyArea = (function () {
  var canvas = document.getElementById('canvas');
  var listeners = [];
  var area = { left: 0, top: 0, width: 0, height: 0, upright: false };
  // The screen's main pointer is a finger.
  var touchScreen = window.matchMedia('(pointer: coarse)');

  function fit(width, height) {
    var k = Math.max(1, Math.floor(Math.min(width / 5, height / 3)));
    return { width: 5 * k, height: 3 * k };
  }

  // Places the canvas for the window's size; true when anything changed.
  function place() {
    var w = window.innerWidth, h = window.innerHeight;
    var size = fit(w, h);
    var next = {
      left: Math.floor((w - size.width) / 2), top: Math.floor((h - size.height) / 2),
      width: size.width, height: size.height, upright: h > w && touchScreen.matches,
    };
    var changed = Object.keys(next).some(function (k) { return next[k] !== area[k]; });
    if (!changed) return false;
    area = next;
    canvas.style.left = area.left + 'px';
    canvas.style.top = area.top + 'px';
    canvas.style.width = area.width + 'px';
    canvas.style.height = area.height + 'px';
    document.body.classList.toggle('upright', area.upright);
    listeners.forEach(function (f) { f(area); });
    return true;
  }

  // The game's window (SDL) reads the canvas's size on the window's resize event, after this
  // listener (registered first) has placed it.
  window.addEventListener('resize', place);
  // Some phones report the new size a moment after turning; a late change is announced as a
  // resize so the game's window hears of it too.
  function placeLate() {
    setTimeout(function () { if (place()) window.dispatchEvent(new Event('resize')); }, 300);
  }
  if (screen.orientation) screen.orientation.addEventListener('change', placeLate);
  window.addEventListener('orientationchange', placeLate);
  // A tablet's keyboard and touchpad taken off or put on.
  touchScreen.addEventListener('change', place);
  place();

  return {
    current: function () { return Object.assign({}, area); },
    onChange: function (f) { listeners.push(f); },
  };
})();
