// The game's sound through WebAudio. Each voice plays its queued blocks back to back, through its own gain and, for
// a sound with a place in the world, a panner; all of them meet in one master gain.

/** Blocks start this far ahead of now, so that the first is not cut. */
const StartLeadSeconds = 0.02;
/** Where the player's first gesture may be, after which the browser lets the sound start. */
const Gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'];
/** The listener's parameters, in the order the game gives their values. */
const ListenerParameters = ['positionX', 'positionY', 'positionZ', 'forwardX', 'forwardY', 'forwardZ', 'upX', 'upY',
  'upZ'];

function setNow(context, parameter, value) {
  parameter.setValueAtTime(value, context.currentTime);
}

/** A block for WebAudio from samples that are interleaved when there are two channels. */
function blockOf(context, samples, channels, rate) {
  const frames = Math.floor(samples.length / channels);
  const block = context.createBuffer(channels, frames, rate);
  for (let channel = 0; channel < channels; channel++) {
    const into = block.getChannelData(channel);
    for (let frame = 0; frame < frames; frame++) into[frame] = samples[frame * channels + channel];
  }
  return block;
}

export class PageAudio {
  #voices = new Map();
  #nextId = 1;
  context = null;
  #master = null;
  /** Hears all that plays, so that its levels can be read. */
  analyser = null;

  /**
   * Opens the sound. The browser keeps it still until the player's first gesture, and warns of each block started
   * before then, so blocks wait in their voices and start once the sound runs.
   */
  open() {
    if (this.context) return true;
    // Every browser with WebGL 2 has it by this name; the older prefixed one could not build the voices' panners.
    if (!window.AudioContext) return false;
    this.context = new AudioContext();
    this.#master = this.context.createGain();
    this.analyser = this.context.createAnalyser();
    this.#master.connect(this.analyser).connect(this.context.destination);
    this.context.addEventListener('statechange', () => {
      if (this.context.state === 'running') this.#voices.forEach((voice) => voice.start());
    });
    this.#resumeOnGesture();
    return true;
  }

  imports(memory) {
    const voice = (id) => this.#voices.get(id);
    return {
      open: () => (this.open() ? 1 : 0),
      setVolume: (volume) => this.#setVolume(volume),
      placeListener: (pointer) => this.#placeListener(memory.floats(pointer, ListenerParameters.length)),
      createVoice: (fullVolumeDistance) => this.#createVoice(fullVolumeDistance),
      deleteVoice: (id) => this.#deleteVoice(id),
      queue: (id, pointer, count, channels, rate) => voice(id)?.queue(memory.floats(pointer, count), channels, rate),
      queued: (id) => voice(id)?.queued() ?? 0,
      setVoiceVolume: (id, volume) => voice(id)?.setVolume(volume),
      setPitch: (id, pitch) => voice(id)?.setPitch(pitch),
      place: (id, placed, x, y, z) => voice(id)?.place(placed !== 0, x, y, z),
    };
  }

  /** Asked before a gesture counts, the browser refuses again and warns again, so each gesture asks only once it does. */
  #resumeOnGesture() {
    const resume = () => {
      if (this.context.state !== 'suspended') {
        for (const gesture of Gestures) window.removeEventListener(gesture, resume, true);
      } else if (navigator.userActivation?.isActive ?? true) {
        this.context.resume();
      }
    };
    for (const gesture of Gestures) window.addEventListener(gesture, resume, true);
  }

  #setVolume(volume) {
    if (this.#master) setNow(this.context, this.#master.gain, volume);
  }

  /** Position, forward and up. */
  #placeListener(values) {
    const listener = this.context?.listener;
    if (!listener) return;
    // Some browsers' listener has no parameters of its own, only the older calls.
    if (!listener.positionX) {
      listener.setPosition(...values.slice(0, 3));
      listener.setOrientation(...values.slice(3));
      return;
    }
    ListenerParameters.forEach((name, index) => setNow(this.context, listener[name], values[index]));
  }

  #createVoice(fullVolumeDistance) {
    if (!this.context) return 0;
    const id = this.#nextId++;
    this.#voices.set(id, new Voice(this.context, this.#master, fullVolumeDistance));
    return id;
  }

  #deleteVoice(id) {
    this.#voices.get(id)?.stop();
    this.#voices.delete(id);
  }
}

class Voice {
  #context;
  #gain;
  #panner;
  #placed = false;
  /** Sources started and not yet ended. */
  #playing = new Set();
  /** Blocks queued while the sound is still, to start once it runs. */
  #waiting = [];
  /** When the last block started ends. */
  #endsAt = 0;
  #pitch = 1;

  constructor(context, master, fullVolumeDistance) {
    this.#context = context;
    this.#gain = context.createGain();
    this.#panner = new PannerNode(context, {
      panningModel: 'HRTF', distanceModel: 'inverse', refDistance: fullVolumeDistance,
    });
    this.#gain.connect(master);
  }

  queued() {
    return this.#playing.size + this.#waiting.length;
  }

  queue(samples, channels, rate) {
    this.#waiting.push(blockOf(this.#context, samples, channels, rate));
    if (this.#context.state === 'running') this.start();
  }

  /** Starts the blocks that wait, each after the one before. */
  start() {
    for (const block of this.#waiting.splice(0)) {
      const source = this.#context.createBufferSource();
      source.buffer = block;
      source.playbackRate.value = this.#pitch;
      source.connect(this.#placed ? this.#panner : this.#gain);
      const startAt = Math.max(this.#endsAt, this.#context.currentTime + StartLeadSeconds);
      source.start(startAt);
      this.#endsAt = startAt + block.duration / this.#pitch;
      this.#playing.add(source);
      source.onended = () => this.#playing.delete(source);
    }
  }

  setVolume(volume) {
    setNow(this.#context, this.#gain.gain, volume);
  }

  setPitch(pitch) {
    this.#pitch = pitch;
    for (const source of this.#playing) source.playbackRate.value = pitch;
  }

  /** Without a place, the voice bypasses its panner. */
  place(placed, x, y, z) {
    if (placed !== this.#placed) {
      this.#placed = placed;
      if (placed) this.#panner.connect(this.#gain);
      else this.#panner.disconnect();
    }
    if (!placed) return;
    setNow(this.#context, this.#panner.positionX, x);
    setNow(this.#context, this.#panner.positionY, y);
    setNow(this.#context, this.#panner.positionZ, z);
  }

  stop() {
    for (const source of this.#playing) source.stop();
    this.#playing.clear();
    this.#waiting = [];
    this.#gain.disconnect();
  }
}
