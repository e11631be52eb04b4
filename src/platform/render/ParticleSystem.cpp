/*
 * Spawns, moves and draws particles held by value in one vector. Start may call Play, which resets
 * the clocks and emits a burst; Update hands the frame time to Simulate, which turns it into Emit
 * calls, then ages and moves the particles and removes the expired ones. Draw turns what is left
 * into one batch of quads. A particle takes the object's position only at launch, so moving the
 * object later leaves live particles where they are.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {
// An equal or reversed range gives its first bound without drawing a random number: RangeOf(2, 1)
// is 2.
float RangeOf(float a, float b) { return a < b ? Random::Range(a, b) : a; }
}  // namespace

void ParticleSystem::Start() {
    if (emitOnStart) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _pending = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int n) {
    if (n <= 0) return;
    Vector2 origin = transform() ? Vector2(transform()->position()) : Vector2{};
    for (int k = 0; k < n; ++k) {
        if ((int)_particles.size() >= maxParticles) {
            if (!_warnedFull)
                Debug::LogWarning("ParticleSystem: " + std::to_string(maxParticles) +
                                  " particles alive; dropping more");
            _warnedFull = true;
            return;
        }
        Particle q;
        // The spread is centred on the direction: 90 with a spread of 60 launches between 60 and
        // 120 degrees.
        float a = (direction + RangeOf(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(a), std::sin(a)};
        q.pos = origin;
        if (emitRadius > 0) {
            // The square root spreads starts evenly over the disc: a random 0.25 gives half the
            // radius, the circle that holds a quarter of the area.
            float ea = Random::Range(0.0f, 6.2831853f), er = emitRadius * std::sqrt(Random::value());
            q.pos += Vector2{std::cos(ea), std::sin(ea)} * er;
        }
        q.vel = dir * RangeOf(speedMin, speedMax);
        q.age = 0;
        // The floor keeps age / life in Draw from dividing by zero.
        q.life = std::max(1e-3f, RangeOf(lifetimeMin, lifetimeMax));
        q.rotation = Random::Range(0.0f, 360.0f);
        q.spin = RangeOf(startRotationSpeedMin, startRotationSpeedMax);
        q.tint = randomColors.empty() ? Color::white() : randomColors[Random::Range(0, (int)randomColors.size())];
        _particles.push_back(q);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (_playing) {
        float step = dt;
        // Without a positive duration the loop below would take steps of zero, and a looping
        // system would never leave it.
        if (!(duration > 0)) _playing = false;
        while (_playing && step > 0) {
            float take = std::min(step, duration - _elapsed);
            // The fraction carries over between frames: at 10 per second and 0.016 s steps it
            // grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
            _pending += ratePerSecond > 0 ? ratePerSecond * take : 0;
            int n = (int)_pending;
            _pending -= n;
            Emit(n);
            _elapsed += take;
            step -= take;
            if (_elapsed >= duration) {
                if (!loop) {
                    _playing = false;
                } else {
                    _elapsed = 0;
                    if (burstCount > 0) Emit(burstCount);
                }
            }
        }
    }
    // The last particle fills the gap of an expired one, so i stays put to test the one moved in;
    // the order of particles is not kept.
    for (size_t i = 0; i < _particles.size();) {
        Particle& q = _particles[i];
        q.age += dt;
        if (q.age >= q.life) {
            q = _particles.back();
            _particles.pop_back();
            continue;
        }
        q.vel.y -= gravity * dt;
        q.pos += q.vel * dt;
        q.rotation += q.spin * dt;
        ++i;
    }
}

void ParticleSystem::Draw(const Camera& camera) {
    if (_particles.empty()) return;
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1, aspect = 1;  // v0 is the top row (SDL's texture coordinates)
    if (sprite && tex && tex->width() > 0 && tex->height() > 0) {
        Rect r = sprite->rect();
        u0 = r.x / tex->width();
        u1 = (r.x + r.width) / tex->width();
        // The sprite's rect counts from the bottom and v from the top: in a texture 100 high, a
        // rect at y 0 of height 25 gives v0 0.75 and v1 1.
        v0 = 1 - (r.y + r.height) / tex->height();
        v1 = 1 - r.y / tex->height();
        aspect = r.width > 0 ? r.height / r.width : 1;
    }
    _verts.clear();
    _indices.clear();
    for (const Particle& q : _particles) {
        float t = q.age / q.life;
        Color c = Color::Lerp(startColor, endColor, t);
        c = {c.r * q.tint.r, c.g * q.tint.g, c.b * q.tint.b, c.a * q.tint.a};
        if (c.a <= 0) continue;
        float size = Mathf::Lerp(startSize, endSize, t) * s;
        // The longer side gets the full size: size 10 with aspect 2 gives half extents of 2.5 by
        // 5.
        float hw = (aspect <= 1 ? size : size / aspect) * 0.5f, hh = (aspect <= 1 ? size * aspect : size) * 0.5f;
        float a = q.rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
        Vector2 centre{q.pos.x * s + tx, q.pos.y * s + ty};
        Vector2 ax{ca * hw, sa * hw}, ay{-sa * hh, ca * hh};
        const int base = (int)_verts.size();
        _verts.push_back({centre - ax - ay, c, {u0, v1}});
        _verts.push_back({centre + ax - ay, c, {u1, v1}});
        _verts.push_back({centre + ax + ay, c, {u1, v0}});
        _verts.push_back({centre - ax + ay, c, {u0, v0}});
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!_indices.empty()) Graphics::DrawTriangles(tex, _verts, _indices);
}
