// One page of the game: its console lines, its game clock, and a finger on its canvas through
// the DevTools protocol's touch events (Input.dispatchTouchEvent), as a phone's touch screen.
// The game's area is always 5:3, so its design canvas is always the landscape one.
export const designCanvas = { w: 1024, h: 768 };

export class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];   // console.log lines: the game's log
    this.errors = [];  // console errors and uncaught exceptions
    page.on('console', (m) => {
      if (m.type() === 'log') this.lines.push(m.text());
      else if (m.type() === 'error') this.errors.push(m.text());
    });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  // A stepped page (address with ?stepped&fixed-step) holds its frames between waits, so a
  // script's input lands between the same two frames as in the desktop runner. `page` is one of
  // the context's made beforehand (with its own routes), else a new one.
  static async open(context, url, page = null) {
    page = page || await context.newPage();
    const viewport = page.viewportSize();
    const game = new GamePage(page);
    game.viewport = viewport;
    game.stepped = new URL(url).searchParams.has('stepped');
    game.cdp = await context.newCDPSession(page);
    await page.goto(url);
    await game.waitForFirstFrame();
    await game.readArea();
    return game;
  }

  // Where the page placed the game's area (CSS pixels), read again after a resize.
  async readArea() {
    // A page without the area (an older build, for measurements) fills its window.
    this.area = await this.page.evaluate(() => (window.tidyArea ? tidyArea.current()
      : { left: 0, top: 0, width: innerWidth, height: innerHeight }));
    return this.area;
  }

  async resize(viewport) {
    this.viewport = viewport;
    await this.page.setViewportSize(viewport);
    // The page places the canvas on the window's resize event, which may come a moment after
    // the new size: wait for the canvas of the new size's largest 5:3 area.
    await this.page.waitForFunction(({ width, height }) => {
      if (innerWidth !== width || innerHeight !== height) return false;
      const k = Math.floor(Math.min(width / 5, height / 3));
      return document.getElementById('canvas').getBoundingClientRect().width === 5 * k;
    }, viewport);
    return this.readArea();
  }

  // The first frame drawn; a stepped page is held before it instead.
  async waitForFirstFrame(timeout = 30000) {
    await this.page.waitForFunction(
      (stepped) => window.tidyWeb && (stepped ? tidyWeb.state.held : tidyWeb.state.firstFrameAt > 0),
      this.stepped, { timeout });
  }

  state() {
    return this.page.evaluate(() => ({ ...tidyWeb.state }));
  }

  async reload() {
    this.lines = [];
    await this.page.reload();
    await this.waitForFirstFrame();
    await this.readArea();
  }

  // A picture of the game's area alone, in device pixels.
  shot(path) {
    const a = this.area;
    return this.page.screenshot({ path, clip: { x: a.left, y: a.top, width: a.width, height: a.height } });
  }

  // Lets `seconds` of game time pass (at least one frame), as a script's wait: over when the
  // clock is within 1e-6 s of its end, as in the desktop runner.
  async wait(seconds) {
    if (this.stepped) {
      await this.page.evaluate((s) => tidyWeb.runUntil(tidyWeb.state.clock + s), seconds);
      await this.page.waitForFunction(() => tidyWeb.state.held, null,
        { polling: 'raf', timeout: Math.max(60000, seconds * 4000) });
      return;
    }
    const target = (await this.state()).clock + seconds - 1e-6;
    await this.page.waitForFunction((t) => tidyWeb.state.clock >= t, target,
      { polling: 'raf', timeout: Math.max(60000, seconds * 4000) });
  }

  async waitForLine(text, timeout = 15000) {
    const start = Date.now();
    while (!this.lines.includes(text)) {
      if (Date.now() - start > timeout)
        throw new Error(`no log line "${text}" within ${timeout} ms; the log:\n${this.lines.join('\n')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Canvas points (origin bottom left) to page pixels (origin top left): the design canvas
  // fits the game's area exactly.
  toPage(x, y) {
    const a = this.area;
    return { x: a.left + (x * a.width) / designCanvas.w, y: a.top + a.height - (y * a.height) / designCanvas.h };
  }

  touch(type, x, y) {
    const touchPoints = type === 'touchEnd' || type === 'touchCancel' ? [] : [{ ...this.toPage(x, y), id: 1 }];
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  // Several fingers: `fingers` is every finger on the screen after the change, each
  // { id, x, y } in canvas points; the browser sends one touch event per finger that changed.
  // Chromium compares them with the last ones: a finger left out has lifted (a touchEnd always
  // lifts them all, so some fingers lift with a touchMove that lists the rest).
  touches(type, fingers) {
    const touchPoints = fingers.map(({ id, x, y }) => ({ ...this.toPage(x, y), id }));
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  down(x, y) { return this.touch('touchStart', x, y); }
  move(x, y) { return this.touch('touchMove', x, y); }
  up() { return this.touch('touchEnd'); }
  cancel() { return this.touch('touchCancel'); }
  async tap(x, y) {
    await this.down(x, y);
    await this.wait(1 / 60);  // one frame later, as the runner's tap
    await this.up();
  }
}
