// The game's sound through WebAudio. Each voice plays its queued blocks back to back, through its own gain and, for
// a sound with a place in the world, a panner; all of them meet in one master gain.

/** Blocks start this far ahead of now, so that the first is not cut. */
const StartLeadSeconds = 0.02;
/** Where the player's first gesture may be, after which the browser lets the sound start. */
const Gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'];

export class PageAudio {
  #voices = new Map();
  #next = 1;
  context = null;

  /**
   * Opens the sound. The browser keeps it still until the player's first gesture, and warns of each block started
   * before then, so blocks wait in their voices and start once the sound runs.
   */
  open() {
    if (this.context) return true;
    const Context = window.AudioContext ?? window.webkitAudioContext;
    if (!Context) return false;
    this.context = new Context();
    this.master = this.context.createGain();
    this.analyser = this.context.createAnalyser();
    this.master.connect(this.analyser).connect(this.context.destination);
    this.context.addEventListener('statechange', () => {
      if (this.context.state === 'running') this.#voices.forEach((voice) => voice.start());
    });
    // Asked before a gesture counts, the browser refuses again and warns again.
    const resume = () => {
      if (this.context.state !== 'suspended') {
        for (const gesture of Gestures) window.removeEventListener(gesture, resume, true);
      } else if (navigator.userActivation?.isActive ?? true) {
        this.context.resume();
      }
    };
    for (const gesture of Gestures) window.addEventListener(gesture, resume, true);
    return true;
  }

  imports(memory) {
    const voice = (id) => this.#voices.get(id);
    return {
      open: () => (this.open() ? 1 : 0),
      setVolume: (volume) => this.master && this.master.gain.setValueAtTime(volume, this.context.currentTime),
      placeListener: (pointer) => this.#placeListener(memory.floats(pointer, 9)),
      createVoice: (fullVolumeDistance) => this.#createVoice(fullVolumeDistance),
      deleteVoice: (id) => this.#deleteVoice(id),
      queue: (id, pointer, count, channels, rate) => voice(id)?.queue(memory.floats(pointer, count), channels, rate),
      queued: (id) => voice(id)?.queued() ?? 0,
      setVoiceVolume: (id, volume) => voice(id)?.gain.gain.setValueAtTime(volume, this.context.currentTime),
      setPitch: (id, pitch) => voice(id)?.setPitch(pitch),
      place: (id, placed, x, y, z) => voice(id)?.place(placed, x, y, z),
    };
  }

  #placeListener([x, y, z, forwardX, forwardY, forwardZ, upX, upY, upZ]) {
    const listener = this.context?.listener;
    if (!listener) return;
    if (listener.positionX) {
      const now = this.context.currentTime;
      [['positionX', x], ['positionY', y], ['positionZ', z], ['forwardX', forwardX], ['forwardY', forwardY],
        ['forwardZ', forwardZ], ['upX', upX], ['upY', upY], ['upZ', upZ]]
        .forEach(([name, value]) => listener[name].setValueAtTime(value, now));
    } else {
      listener.setPosition(x, y, z);
      listener.setOrientation(forwardX, forwardY, forwardZ, upX, upY, upZ);
    }
  }

  #createVoice(fullVolumeDistance) {
    if (!this.context) return 0;
    const id = this.#next++;
    this.#voices.set(id, new Voice(this.context, this.master, fullVolumeDistance));
    return id;
  }

  #deleteVoice(id) {
    this.#voices.get(id)?.stop();
    this.#voices.delete(id);
  }
}

class Voice {
  playing = new Set();
  /** Blocks queued while the sound is still, to start once it runs. */
  waiting = [];
  #endsAt = 0;
  #pitch = 1;

  constructor(context, master, fullVolumeDistance) {
    this.context = context;
    this.gain = context.createGain();
    this.panner = new PannerNode(context, {
      panningModel: 'HRTF', distanceModel: 'inverse', refDistance: fullVolumeDistance,
    });
    this.gain.connect(master);
    this.placed = false;
  }

  queued() {
    return this.playing.size + this.waiting.length;
  }

  queue(samples, channels, rate) {
    const frames = Math.floor(samples.length / channels);
    const block = this.context.createBuffer(channels, frames, rate);
    for (let channel = 0; channel < channels; channel++) {
      const into = block.getChannelData(channel);
      for (let frame = 0; frame < frames; frame++) into[frame] = samples[frame * channels + channel];
    }
    this.waiting.push(block);
    if (this.context.state === 'running') this.start();
  }

  /** Starts the blocks that wait, each after the one before. */
  start() {
    for (const block of this.waiting.splice(0)) {
      const source = this.context.createBufferSource();
      source.buffer = block;
      source.playbackRate.value = this.#pitch;
      source.connect(this.placed ? this.panner : this.gain);
      const startAt = Math.max(this.#endsAt, this.context.currentTime + StartLeadSeconds);
      source.start(startAt);
      this.#endsAt = startAt + block.duration / this.#pitch;
      this.playing.add(source);
      source.onended = () => this.playing.delete(source);
    }
  }

  setPitch(pitch) {
    this.#pitch = pitch;
    for (const source of this.playing) source.playbackRate.value = pitch;
  }

  place(placed, x, y, z) {
    if (!!placed !== this.placed) {
      this.placed = !!placed;
      if (this.placed) this.panner.connect(this.gain);
      else this.panner.disconnect();
    }
    if (!placed) return;
    const now = this.context.currentTime;
    this.panner.positionX.setValueAtTime(x, now);
    this.panner.positionY.setValueAtTime(y, now);
    this.panner.positionZ.setValueAtTime(z, now);
  }

  stop() {
    for (const source of this.playing) source.stop();
    this.playing.clear();
    this.waiting = [];
    this.gain.disconnect();
  }
}
