// The browser's figures for the game's logs; what the page may not know is left for the game to call unknown.
const Texts = [
  () => '',
  () => navigator.userAgentData?.platform || navigator.platform || '',
  () => navigator.userAgent,
];

export function deviceImports(gl, memory) {
  const debugInfo = gl.getExtension('WEBGL_debug_renderer_info');
  const graphics = [
    () => gl.getParameter(debugInfo ? debugInfo.UNMASKED_RENDERER_WEBGL : gl.RENDERER),
    () => gl.getParameter(gl.VERSION),
  ];
  const texts = [...Texts, ...graphics];
  return {
    text: (which, pointer, room) => memory.writeText(String(texts[which]?.() ?? ''), pointer, room),
    processorCount: () => navigator.hardwareConcurrency || 0,
    memoryMegabytes: () => Math.round((navigator.deviceMemory || 0) * 1024),
  };
}
