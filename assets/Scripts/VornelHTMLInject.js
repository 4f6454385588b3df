// Lays the game's ad controls over an HTML creative, and defines the functions through which the game drives them.
// It runs before the creative's own scripts. docs/promotional-ads.md lists the calls and the messages.
(() => {
  'use strict';

  const TICK_MILLISECONDS = 100;
  const ICONS = {
    close: '<path d="M19 19l18 18M37 19L19 37"/>',
    skip: '<path d="M19 19l13 9-13 9z" fill="#fff"/><path d="M38 19v18"/>',
    info: '<path d="M28 27v11M28 18v.1"/>',
    play: '<path d="M23 18l15 10-15 10z" fill="#fff"/>',
  };
  // Sizes are in the game's design units, so these controls lie where those of the other stages do.
  const STYLE = `
    :host { all: initial; --unit: min(100vw / 540, 100vh / 960); --gap: calc(16 * var(--unit)); }
    div { position: fixed; z-index: 2147483647; -webkit-user-select: none; }
    svg { display: block; width: calc(56 * var(--unit)); height: calc(56 * var(--unit)); pointer-events: none; }
    path, circle { stroke: #fff; stroke-width: 4.5; stroke-linecap: round; stroke-linejoin: round; }
    text { fill: #fff; font: 800 26px Dosis, sans-serif; text-anchor: middle; }
    .close { top: var(--gap); right: var(--gap); }
    .skip { top: var(--gap); left: var(--gap); }
    .info { bottom: var(--gap); right: var(--gap); }
    .play { bottom: calc(120 * var(--unit)); left: calc(50% - 28 * var(--unit)); transform: scale(1.6); }
    .ids { bottom: var(--gap); left: var(--gap); padding: 4px; white-space: pre; pointer-events: none;
           background: #1f2a44d9; color: #fff; font: 14px monospace; }`;

  const send = message => postToHost(`vornel://${message}`);

  let overlay = null;
  // In a shadow tree, where the creative's style sheets do not reach.
  const addControl = className => {
    if (!overlay) {
      overlay = document.documentElement.appendChild(document.createElement('ad-controls')).attachShadow({ mode: 'closed' });
      overlay.innerHTML = `<style>${STYLE}</style>`;
    }
    const control = overlay.querySelector(`.${className}`) ?? overlay.appendChild(document.createElement('div'));
    control.className = className;
    // A press on a control is no move in the creative.
    control.onmousedown = control.onpointerdown = event => event.stopPropagation();
    return control;
  };
  const drawDisc = (control, ringPart, content) => {
    control.innerHTML = `<svg viewBox="0 0 56 56"><rect width="56" height="56" rx="28" fill="#1f2a44d9"/>
      <circle cx="28" cy="28" r="26.5" fill="none" style="stroke-width: 3" pathLength="1"
              stroke-dasharray="${ringPart} 1" transform="rotate(-90 28 28)"/>${content}</svg>`;
  };
  const showButton = (name, message) => {
    const control = addControl(name);
    drawDisc(control, 1, ICONS[name]);
    control.onclick = () => send(message);
  };

  /// Seconds that run down in a ring, and then give way to a button.
  class Countdown {
    constructor(name, message) {
      Object.assign(this, { name, message, total: 0, remaining: 0, shown: false, ticker: null, lastTick: 0 });
    }
    show() {
      this.shown = true;
      this.draw();
    }
    start() {
      if (this.ticker !== null || this.remaining <= 0) return;
      this.lastTick = performance.now();
      this.ticker = setInterval(() => this.tick(), TICK_MILLISECONDS);
    }
    stop() {
      clearInterval(this.ticker);
      this.ticker = null;
    }
    tick() {
      const now = performance.now();
      this.remaining -= (now - this.lastTick) / 1000;
      this.lastTick = now;
      if (this.remaining <= 0) this.stop();
      if (this.shown) this.draw();
    }
    draw() {
      if (this.remaining <= 0) showButton(this.name, this.message);
      else drawDisc(addControl(this.name), this.remaining / this.total, `<text x="28" y="37">${Math.ceil(this.remaining)}</text>`);
    }
  }

  const close = new Countdown('close', 'close_ad');
  const skip = new Countdown('skip', 'skip_ad');
  const ids = { campaign: '', creative: '' };
  const reportTouch = event => send(`mouse_down?key=${Math.round(event.clientX)}&anotherKey=${Math.round(event.clientY)}`);

  Object.assign(window, {
    app: { type: '' },

    setTimeInitial(seconds) { close.total = seconds; },
    setCloseTimeRemaining(seconds) { close.remaining = seconds; },
    startCloseTimer: () => close.start(),
    stopTimer: () => close.stop(),
    initCloseTimer: () => close.show(),

    setSkipTimeInitial(seconds) { skip.total = seconds; },
    setSkipTimeRemaining(seconds) { skip.remaining = seconds; },
    startSkipTimer: () => skip.start(),
    stopSkipTimer: () => skip.stop(),
    initSkipTimer: () => skip.show(),

    initCTAButoon: () => showButton('play', 'cta_clicked'),
    initInfoButton: () => showButton('info', 'info_clicked'),
    initHeatMap: () => addEventListener('mousedown', reportTouch, true),

    setCampaignID(text) { ids.campaign = text; },
    setCreativeID(text) { ids.creative = text; },
    initDebugIDs() { addControl('ids').textContent = `${ids.campaign}\n${ids.creative}`; },
  });
})();
