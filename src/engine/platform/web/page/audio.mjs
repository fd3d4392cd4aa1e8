// The game's sound through WebAudio. Each voice plays its queued blocks back to back, through its own gain and, for
// a sound with a place in the world, a panner; all of them meet in one master gain.

/** Blocks start this far ahead of now, so that the first is not cut. */
const StartLeadSeconds = 0.02;

export class PageAudio {
  #voices = new Map();
  #next = 1;
  context = null;

  /** Opens the sound. The browser keeps it still until the player first touches the page. */
  open() {
    if (this.context) return true;
    const Context = window.AudioContext ?? window.webkitAudioContext;
    if (!Context) return false;
    this.context = new Context();
    this.master = this.context.createGain();
    this.analyser = this.context.createAnalyser();
    this.master.connect(this.analyser).connect(this.context.destination);
    const resume = () => this.context.state === 'suspended' && this.context.resume();
    for (const gesture of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(gesture, resume);
    resume();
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
      queue: (id, pointer, count, channels, rate) => voice(id)?.queue(this.context, memory.floats(pointer, count), channels, rate),
      queued: (id) => voice(id)?.playing.size ?? 0,
      setVoiceVolume: (id, volume) => voice(id)?.gain.gain.setValueAtTime(volume, this.context.currentTime),
      setPitch: (id, pitch) => voice(id)?.setPitch(pitch),
      place: (id, placed, x, y, z) => voice(id)?.place(this.context, placed, x, y, z),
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
  #endsAt = 0;
  #pitch = 1;

  constructor(context, master, fullVolumeDistance) {
    this.gain = context.createGain();
    this.panner = new PannerNode(context, {
      panningModel: 'HRTF', distanceModel: 'inverse', refDistance: fullVolumeDistance,
    });
    this.gain.connect(master);
    this.placed = false;
  }

  queue(context, samples, channels, rate) {
    const frames = Math.floor(samples.length / channels);
    const block = context.createBuffer(channels, frames, rate);
    for (let channel = 0; channel < channels; channel++) {
      const into = block.getChannelData(channel);
      for (let frame = 0; frame < frames; frame++) into[frame] = samples[frame * channels + channel];
    }
    const source = context.createBufferSource();
    source.buffer = block;
    source.playbackRate.value = this.#pitch;
    source.connect(this.placed ? this.panner : this.gain);
    const startAt = Math.max(this.#endsAt, context.currentTime + StartLeadSeconds);
    source.start(startAt);
    this.#endsAt = startAt + block.duration / this.#pitch;
    this.playing.add(source);
    source.onended = () => this.playing.delete(source);
  }

  setPitch(pitch) {
    this.#pitch = pitch;
    for (const source of this.playing) source.playbackRate.value = pitch;
  }

  place(context, placed, x, y, z) {
    if (!!placed !== this.placed) {
      this.placed = !!placed;
      if (this.placed) this.panner.connect(this.gain);
      else this.panner.disconnect();
    }
    if (!placed) return;
    const now = context.currentTime;
    this.panner.positionX.setValueAtTime(x, now);
    this.panner.positionY.setValueAtTime(y, now);
    this.panner.positionZ.setValueAtTime(z, now);
  }

  stop() {
    for (const source of this.playing) source.stop();
    this.playing.clear();
    this.gain.disconnect();
  }
}
