#pragma once
/// Bursts and streams of short-lived sprites (splashes, stars, confetti, smoke) simulated in world space each Update.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class ParticleSystem : public Renderer {
public:
    /// Drawn for each particle (a flat square without one).
    std::shared_ptr<Sprite> sprite;
    /// Particles emitted at once by Play (and at the start of each loop).
    int burstCount = 10;
    /// Play when the component starts.
    bool emitOnStart = true;
    /// Particles per second while playing, for `duration` seconds (0: none).
    float ratePerSecond = 0;
    float duration = 1;
    bool loop = false;
    /// Launch speed range, units/s.
    float speedMin = 1, speedMax = 2;
    /// Launch direction in degrees (90 is up) and the full width of the cone around it.
    float direction = 90, spread = 360;
    /// Seconds each particle lives.
    float lifetimeMin = 0.5f, lifetimeMax = 1;
    /// Units/s² pulling down.
    float gravity = 0;
    /// Particles start within this many world units of the object.
    float emitRadius = 0;
    /// Colour over life. With randomColors set, each particle picks one and the start → end colours tint it.
    Color startColor = Color::white(), endColor = Color::white();
    std::vector<Color> randomColors;
    /// World units over life (the longer side of the sprite).
    float startSize = 0.2f, endSize = 0.2f;
    /// Spin range, degrees/s.
    float startRotationSpeedMin = 0, startRotationSpeedMax = 0;
    /// Live particles never exceed this.
    int maxParticles = 1000;

    /// Starts emitting: a burst now, then the rate for `duration`.
    void Play();
    /// Stops emitting; live particles finish their lives unless clear.
    void Stop(bool clear = false);
    /// Emits n particles now.
    void Emit(int n);
    bool isPlaying() const { return _playing; }
    int aliveCount() const { return (int)_particles.size(); }
    /// The start colour; setting it sets both ends of the colour over life.
    Color color() const override { return startColor; }
    void SetColor(Color c) override { startColor = endColor = c; }

    void Start() override;
    void Update() override;
    /// Advances every particle and the emission by dt seconds (Update passes the scaled frame time).
    void Simulate(float dt);
    void Draw(const Camera& camera) override;

private:
    struct Particle {
        Vector2 pos, vel;
        float age, life, rotation, spin;
        Color tint;
    };
    std::vector<Particle> _particles;
    std::vector<Graphics::Vertex> _verts;
    std::vector<int> _indices;
    bool _playing = false, _warnedFull = false;
    float _elapsed = 0, _pending = 0;
};
