// A play tap before the rooms' files are in is kept, and the game goes on to the menu once
// they are; meanwhile a turning ring sits on the button that was tapped, so a child sees that
// the game heard it. The ring is centred where the finger (or the mouse) last went down on the
// game's area and sized to the area, around the game's round play button.
var tidyWaiting = (function () {
  var ring = document.getElementById('waiting');
  var canvas = document.getElementById('canvas');
  var last = null;  // the last press on the game's area, in page pixels
  canvas.addEventListener('pointerdown', function (e) { last = { x: e.clientX, y: e.clientY }; }, true);

  return {
    show: function (waiting) {
      if (waiting) {
        var area = tidyArea.current();
        var at = last || { x: area.left + area.width / 2, y: area.top + area.height / 2 };
        var size = Math.round(area.height * 0.3);
        ring.style.width = ring.style.height = size + 'px';
        ring.style.borderWidth = Math.max(3, Math.round(size * 0.07)) + 'px';
        ring.style.left = Math.round(at.x - size / 2) + 'px';
        ring.style.top = Math.round(at.y - size / 2) + 'px';
      }
      document.body.classList.toggle('waiting-for-files', waiting);
    },
  };
})();
