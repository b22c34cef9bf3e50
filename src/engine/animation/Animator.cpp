/*
 * Drives the layers of a controller over one model and writes the result to the scene's nodes.
 * UpdateAll advances the enabled animators: their layers move on, handlers are called and the pose
 * is marked stale. ApplyPose later works out the bones, and only if the mark is set. Both bind
 * first, so the model may be added after the animator. The layers call back to read parameters,
 * use up triggers and raise clip events.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

constexpr float WidestLook = 85;  ///< degrees
constexpr float NarrowestLook = 40;

/// In order of creation, which switching one off and on does not change.
Global<std::vector<Ref<Animator>>> animators;

}  // namespace

Animator::Animator(AnimatorController controller) : _controller(std::move(controller)) {}

Animator::~Animator() = default;

bool Animator::HasParameter(AnimatorId id) const {
    return std::ranges::find(_controller.parameters, id, &AnimatorParameter::id) != _controller.parameters.end();
}

void Animator::SetFloat(AnimatorId id, float value) {
    // NaN and infinity are stored as 0; once in, they would spoil the later damped values and the
    // blends made from them.
    for (AnimatorParameter& parameter : _controller.parameters)
        if (parameter.id == id)
            parameter.value = std::isfinite(value) ? value : 0;
}

void Animator::SetFloat(AnimatorId id, float value, float dampTime, float deltaTime) {
    // Closes a share of the gap that depends on elapsed time, not on the number of frames. With
    // dampTime 0.1 and deltaTime 0.02 it is 1 - exp(-0.2), about 18%. A dampTime of zero or less
    // sets the value at once.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(AnimatorId id) const {
    for (const AnimatorParameter& parameter : _controller.parameters)
        if (parameter.id == id)
            return parameter.value;
    return 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(_controller.layers, name, &AnimatorLayer::name);
    return found == _controller.layers.end() ? -1 : static_cast<int>(found - _controller.layers.begin());
}

AnimatorStateInfo Animator::GetCurrentState(int layer) {
    const LayerPlayer* player = PlayerOf(layer);
    return player ? player->Current() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextState(int layer) {
    // The player cannot be null here, as a missing layer is never in transition.
    return IsInTransition(layer) ? PlayerOf(layer)->Newest() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
    const LayerPlayer* player = PlayerOf(layer);
    return player && player->IsFading();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    LayerPlayer* player = PlayerOf(layer);
    if (!player)
        throw std::out_of_range(Format("The animator of {0} has no layer {1}", Object().Name(), layer));
    player->Jump(state, normalizedTime);
    _poseIsStale = true;
}

SceneObject* Animator::GetBoneTransform(Bone bone) {
    switch (bone) {
    case Bone::Chest: return GetBoneTransform("Chest");
    case Bone::Head: return GetBoneTransform("Head");
    case Bone::LeftHand: return GetBoneTransform("LeftHand");
    case Bone::RightHand: return GetBoneTransform("RightHand");
    }
    return nullptr;
}

SceneObject* Animator::GetBoneTransform(std::string_view name) {
    ApplyPose();
    return FindBone(name);
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    // With weight 1, body 0.5, head 0.8, eyes 1 and clamp 0.5, body becomes 0.3, head 0.8 + 0.2 *
    // 0.5 = 0.9, and the limit 62.5 degrees.
    _lookAt.body = Clamp01(weight * body) * 0.6f;
    _lookAt.head = Clamp01(weight * (head + (1 - head) * eyes * 0.5f));
    _lookAt.limit = Lerp(WidestLook, NarrowestLook, clamp);
}

void Animator::UpdateAll() {
    // Done before the loop, as erasing inside it would shift the indices.
    std::erase_if(*animators, [](const Ref<Animator>& animator) { return !animator; });
    // By index, and no further than today's end: an event may create animators.
    for (size_t i = 0, count = animators->size(); i < count; ++i)
        if (Animator* animator = (*animators)[i].Get(); animator && animator->IsActiveAndEnabled())
            Guarded(typeid(Animator), [animator] { animator->Advance(Time::DeltaTime() * animator->speed); });
}

std::vector<Animator*> Animator::Posable() {
    std::vector<Animator*> posable;
    // An animator without layers is not bound yet, or its binding failed, and is left out.
    for (const Ref<Animator>& animator : *animators)
        if (animator && animator->Object().IsActive() && !animator->_layers.empty())
            posable.push_back(animator.Get());
    return posable;
}

Sphere Animator::Reach() {
    return _instance ? _instance->model->NearMesh()->Measure().sphere.Transformed(_instance->Object().WorldMatrix())
                     : Sphere();
}

void Animator::ApplyPose() {
    Bind();
    // However many callers ask between two advances, the pose is worked out once.
    if (!std::exchange(_poseIsStale, false) || !_instance)
        return;
    // Starts from the model's rest pose; each layer then writes over the result of those before
    // it.
    std::vector<NodePose> poses;
    for (const Model::Node& node : _instance->model->nodes)
        poses.push_back(node.pose);
    for (const auto& layer : _layers)
        layer->Pose(poses);
    // Nodes outside the list are never written, so what other code does to them stays. A node's
    // object may be gone by now, hence the check.
    for (const int node : _animatedNodes)
        if (SceneObject* object = _instance->nodes[node].Get())
            object->SetLocalPose(poses[node].position, poses[node].rotation, poses[node].scale);
    // Must follow the writing of the bones, since it turns them on from where they are.
    ApplyLookAt();
}

void Animator::OnCreate() {
    animators->emplace_back(this);
}

LayerPlayer* Animator::PlayerOf(int layer) {
    Bind();
    return layer >= 0 && layer < std::ssize(_layers) ? _layers[layer].get() : nullptr;
}

void Animator::Bind() {
    if (!_layers.empty() || _controller.layers.empty())
        return;
    // Takes the first instance whose model has clips, even on an inactive object.
    for (ModelInstance* instance : Object().GetAllInChildren<ModelInstance>(Search::IncludeInactive))
        if (!_instance && !instance->model->clips.empty())
            _instance = instance;
    const ModelPtr model = _instance ? _instance->model : std::make_shared<Model>();

    // Filled aside and moved over when complete: a constructor may throw, and a half-filled
    // _layers would count as bound.
    std::vector<std::unique_ptr<LayerPlayer>> layers;
    try {
        for (const AnimatorLayer& layer : _controller.layers)
            layers.push_back(std::make_unique<LayerPlayer>(*this, layer, model));
    } catch (...) {
        // Complain once, not in every frame.
        _controller.layers.clear();
        throw;
    }
    _layers = std::move(layers);

    for (const AnimationClip& clip : model->clips)
        for (const AnimationClip::Track& track : clip.tracks)
            _animatedNodes.push_back(track.node);
    // The look-at turns these two even when no clip moves them. Being listed, they are set back to
    // the sampled pose before each turn; otherwise the turns would add up from frame to frame.
    for (const char* turned : {"Chest", "Head"})
        if (const int node = model->FindNode(turned); node >= 0)
            _animatedNodes.push_back(node);
    std::ranges::sort(_animatedNodes);
    _animatedNodes.erase(std::unique(_animatedNodes.begin(), _animatedNodes.end()), _animatedNodes.end());
}

void Animator::Advance(float seconds) {
    Bind();
    for (const auto& layer : _layers)
        layer->Advance(seconds);
    // Cleared before the handlers run, so the look-at ends by itself once no handler sets it.
    _lookAt.body = _lookAt.head = 0;
    for (IAnimatorIKHandler* handler : Object().GetAll<IAnimatorIKHandler>())
        if (dynamic_cast<Component&>(*handler).IsActiveAndEnabled())
            Guarded(typeid(*handler), [handler] { handler->OnAnimatorIK(); });
    _poseIsStale = true;
    if (alwaysPose)
        ApplyPose();
}

void Animator::Raise(const std::string& event) {
    // The state is checked anew for each handler, because an earlier one may have switched the
    // object off or doomed a later one.
    for (IClipEventHandler* handler : Object().GetAll<IClipEventHandler>())
        if (Object().IsActive() && !dynamic_cast<Component&>(*handler).IsDoomed())
            Guarded(typeid(*handler), [&] { handler->OnClipEvent(event); });
}

void Animator::UseTrigger(AnimatorId id) {
    // Called for every parameter in the conditions of a taken transition; the type check keeps
    // bools and numbers as they are.
    for (AnimatorParameter& parameter : _controller.parameters)
        if (parameter.id == id && parameter.type == AnimatorParameter::Type::Trigger)
            parameter.value = 0;
}

SceneObject* Animator::FindBone(std::string_view name) const {
    return (_instance ? _instance->Object() : Object()).FindChild(name);
}

void Animator::ApplyLookAt() {
    SceneObject* head = _lookAt.head + _lookAt.body > 0 ? FindBone("Head") : nullptr;
    if (!head)
        return;
    // The instance exists here, as ApplyPose returns early without one.
    const Quat facing = _instance->Object().Rotation();
    // The direction to the target in the model's own axes: z ahead, x sideways, y up.
    const Vec3 wanted = glm::conjugate(facing) * (_lookAt.position - head->Position());
    // 0 is straight ahead, 180 either way is behind. At 145 degrees with a limit of 62.5, the
    // clamp gives 62.5 and the fade (170 - 145) / 50 = 0.5, so the yaw is 31.25.
    const float fullYaw = std::atan2(wanted.x, wanted.z) * RadToDeg;
    // A target behind the back lets go of the head, which would otherwise snap from shoulder to shoulder.
    const float yaw = std::clamp(fullYaw, -_lookAt.limit, _lookAt.limit) * InverseLerp(170, 120, std::abs(fullYaw));
    // A higher target gives a negative pitch. Up and down get half the sideways limit.
    const float pitch =
        std::clamp(-std::atan2(wanted.y, glm::length(Flat(wanted))) * RadToDeg, -_lookAt.limit / 2, _lookAt.limit / 2);
    const auto turn = [&](SceneObject& bone, float share) {
        // Wrapped in the facing, the turn is about the model's axes, whichever way the bone's own
        // axes point.
        bone.SetRotation(facing * Euler(pitch * share, yaw * share, 0) * glm::conjugate(facing) * bone.Rotation());
    };

    // The chest goes first, since turning it carries along a head that hangs under it.
    SceneObject* chest = FindBone("Chest");
    if (chest)
        turn(*chest, _lookAt.body);
    // The head takes its share of what the chest has left: with body 0.3 and head 0.9 that is 0.9
    // * 0.7 = 0.63, together 0.93 of the way.
    turn(*head, _lookAt.head * (chest ? 1 - _lookAt.body : 1));
}

}  // namespace Engine
