// The MRAID interface for an HTML creative: a full-screen interstitial that can open its link and be closed.
// The game drives it through `mraidbridge`.
(() => {
  'use strict';

  const STATES = { LOADING: 'loading', DEFAULT: 'default', EXPANDED: 'expanded', RESIZED: 'resized', HIDDEN: 'hidden' };
  const listeners = new Map();
  let state = STATES.LOADING;
  let placementType = 'unknown';
  let viewable = false;

  const notify = (event, ...values) => {
    for (const listener of [...(listeners.get(event) ?? [])]) {
      try {
        listener(...values);
      } catch (error) {
        console.error(error);
      }
    }
  };
  const screenSize = () => ({ width: innerWidth, height: innerHeight });
  const position = () => ({ x: 0, y: 0, ...screenSize() });
  const unsupported = action => () => notify('error', 'Not available in an interstitial', action);

  window.mraid = {
    STATES,
    INLINE: 'inline',
    INTERSTITIAL: 'interstitial',

    getVersion: () => '2.0',
    getState: () => state,
    getPlacementType: () => placementType,
    isViewable: () => viewable,
    supports: feature => feature === 'inlineVideo',
    getScreenSize: screenSize,
    getMaxSize: screenSize,
    getCurrentPosition: position,
    getDefaultPosition: position,

    addEventListener(event, listener) {
      listeners.set(event, (listeners.get(event) ?? new Set()).add(listener));
    },
    removeEventListener(event, listener) {
      if (listener) listeners.get(event)?.delete(listener);
      else listeners.delete(event);
    },

    open: url => postToHost(`mraid://open?url=${encodeURIComponent(url ?? '').slice(0, 2000)}`),
    close: () => postToHost('vornel://close_ad'),
    // The game's own close control always shows.
    useCustomClose() {},
    expand: unsupported('expand'),
    resize: unsupported('resize'),
  };

  window.mraidbridge = {
    setState(value) { state = value; },
    setPlacementType(value) { placementType = value; },
    setIsViewable(value) { viewable = value; },
    notifyStateChangeEvent: () => notify('stateChange', state),
    notifyViewableChangeEvent: () => notify('viewableChange', viewable),
    fireReadyEvent: () => notify('ready'),
  };

  addEventListener('resize', () => notify('sizeChange', innerWidth, innerHeight));
})();
