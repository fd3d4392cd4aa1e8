#pragma once

#include "base/Event.h"
#include "base/Numbers.h"
#include "core/Loc.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Waits.h"
#include "engine/scene/World.h"

/// The words that all game code is written in. Everything else keeps its namespace.
namespace game {

using base::Event, base::Subscription, base::Subscriptions, base::Task;
using core::Loc;
using engine::Assets, engine::Log, engine::Random, engine::Time;
using engine::Clamp01, engine::Euler, engine::Flat, engine::FlatDistance, engine::Lerp, engine::Normalized, engine::Pi,
    engine::SmoothStep, engine::SquaredLength;
using engine::Color, engine::Quat, engine::Rect, engine::Vec2, engine::Vec3, engine::Vec4;
using engine::Component, engine::Entity, engine::Fields, engine::Ref, engine::Search, engine::Service, engine::World;
using engine::NextFrame, engine::Over, engine::OverReal, engine::RealSeconds, engine::Routine, engine::RunningRoutine,
    engine::Seconds, engine::Until;
namespace Axis = engine::Axis;

/// Makes the entity of a service that outlives scenes.
template <class T>
T& CreatePersistent(std::string name) {
    Entity& entity = Entity::Create(std::move(name));
    entity.KeepAcrossScenes();
    return entity.Add<T>();
}

}  // namespace game
