import { launchBrowser, serveSite } from './support/browser.mjs';
const site = await serveSite(process.argv[2]);
const browser = await launchBrowser();
const agg = {};
for (let run = 0; run < 3; run++) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  await page.goto(site.url);
  await page.waitForFunction(() => window.tidyWeb && tidyWeb.state.firstFrameAt, null, { timeout: 60000 });
  const ff = await page.evaluate(() => tidyWeb.state.firstFrameAt);
  const { profile } = await cdp.send('Profiler.stop');
  // self time per function up to the first frame
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  let t = profile.startTime;
  const self = {}; const incl = {};
  const inFrame = (i) => { for (let p = profile.samples[i]; p; p = parent.get(p)) if (byId.get(p).callFrame.functionName === '(anonymous namespace)::frame()') return true; return false; };
  let last = profile.samples.length, seen = -1;
  for (let i = 0; i < profile.samples.length; i++) { if (inFrame(i)) seen = i; else if (seen >= 0 && i - seen > 30) { last = seen + 1; break; } }
  for (let i = 0; i < last; i++) {
    t += profile.timeDeltas[i];
    const id = profile.samples[i]; const n = byId.get(id);
    const name = n.callFrame.functionName || '(' + n.callFrame.url.split('/').pop() + ')';
    self[name] = (self[name] || 0) + profile.timeDeltas[i + 1 < profile.timeDeltas.length ? i + 1 : i] / 1000;
    const seen = new Set();
    for (let p = id; p; p = parent.get(p)) { const nn = byId.get(p); const nm = nn.callFrame.functionName; if (nm && !seen.has(nm)) { seen.add(nm); incl[nm] = (incl[nm] || 0) + profile.timeDeltas[i + 1 < profile.timeDeltas.length ? i + 1 : i] / 1000; } }
  }
  const marks = {}; let tt = profile.startTime;
  const nav = await page.evaluate(() => performance.timeOrigin);
  for (let i = 0; i < profile.samples.length; i++) {
    tt += profile.timeDeltas[i];
    for (let p = profile.samples[i]; p; p = parent.get(p)) { const nm = byId.get(p).callFrame.functionName;
      if (['main','(anonymous namespace)::frame()','GameApplication::onLaunched()','GLES2_CreateRenderer','reconcile','receiveInstance','engine::SoundDevice::readJob(void*)','engine::SoundDevice::playMusic(std::__2::basic_string<char, std::__2::char_traits<char>, std::__2::allocator<char> > const&, bool)'].includes(nm)) { marks[nm] = marks[nm] || [tt, tt]; marks[nm][1] = tt; } }
  }
  const base = nav * 1000;
  console.log('run', run, 'firstFrame', ff.toFixed(1), Object.entries(marks).map(([k, [a, b]]) => `${k.slice(0,40)} ${((a - base) / 1000).toFixed(0)}-${((b - base) / 1000).toFixed(0)}`).join('; '));
  if (run === 2) {
    const stacks = {};
    let t2 = profile.startTime;
    for (let i = 0; i < last; i++) {
      const chain = [];
      for (let p = profile.samples[i]; p; p = parent.get(p)) chain.push(byId.get(p).callFrame.functionName);
      for (const want of (process.env.WHO || '').split(',').filter(Boolean)) {
        const k = chain.findIndex((n) => n.startsWith(want));
        if (k >= 0) { const key = want + ' <- ' + chain.slice(k + 1, k + 9).map((n) => n.slice(0, 45)).join(' <- '); stacks[key] = (stacks[key] || 0) + 0.1; }
      }
    }
    for (const [k, v] of Object.entries(stacks).sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(v.toFixed(1).padStart(6), k);
    console.log('SELF'); for (const [k, v] of Object.entries(self).sort((a, b) => b[1] - a[1]).slice(0, 35)) console.log(v.toFixed(1).padStart(7), k.slice(0, 110));
    console.log('INCL'); for (const [k, v] of Object.entries(incl).sort((a, b) => b[1] - a[1]).slice(0, 60)) console.log(v.toFixed(1).padStart(7), k.slice(0, 110));
  }
  await context.close();
}
await browser.close(); site.close && site.close(); process.exit(0);
