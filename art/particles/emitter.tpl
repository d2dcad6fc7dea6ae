{# The parameters of a gravity emitter. Angles and gravity point down the screen; colours are [r, g, b].
   A `hue` stands for `from` and `to`: a particle fades as it goes, so it must be born in its colour to show it. #}
{% param count=60 life=1.4 duration=-1 speed=120 angle=-90 spread=180 gravity=0 area=[0, 0] grain=30 finalGrain=6
         spin=90 from=[1, .9, .5] to=[1, .5, .15] hue=false isAdditive=true %}
{
  "emitterType": 0, "duration": {{duration}}, "maxParticles": {{count}}, "yCoordFlipped": 1,
  "particleLifespan": {{life}}, "particleLifespanVariance": {{life*.3}},
  "speed": {{speed}}, "speedVariance": {{speed*.5}}, "angle": {{angle}}, "angleVariance": {{spread}},
  "gravityx": 0, "gravityy": {{gravity}},
  "radialAcceleration": 0, "radialAccelVariance": 0, "tangentialAcceleration": 0, "tangentialAccelVariance": 0,
  "sourcePositionVariancex": {{area[0]}}, "sourcePositionVariancey": {{area[1]}},
  "startParticleSize": {{grain}}, "startParticleSizeVariance": {{grain*.4}},
  "finishParticleSize": {{finalGrain}}, "finishParticleSizeVariance": 0,
  "rotationStart": 0, "rotationStartVariance": {{spin}}, "rotationEnd": 0, "rotationEndVariance": {{spin*3}},
  {% for i, channel in ['Red', 'Green', 'Blue'] %}
  "startColor{{channel}}": {{hue ? .2 + .8*hue[i] : from[i]}}, "startColorVariance{{channel}}": 0.05,
  "finishColor{{channel}}": {{hue ? hue[i] : to[i]}}, "finishColorVariance{{channel}}": 0,
  {% end %}
  "startColorAlpha": 1, "startColorVarianceAlpha": 0, "finishColorAlpha": 0, "finishColorVarianceAlpha": 0,
  "blendFuncSource": 770, "blendFuncDestination": {{isAdditive ? 1 : 771}}
}
