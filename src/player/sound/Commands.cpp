/*
 * Runs sounds and waits as commands on scene objects. The `Get` functions only build and set up a
 * command; nothing plays or counts until `Execute`. `CmdWait` advances in a routine and reports
 * through callbacks, `TimerCommand` counts in its own update, and `CmdPlaySound` lives on an
 * object that its `Undo` destroys.
 */
#include "player/sound/Commands.h"

namespace Core {

namespace {

/// By value: the action may replace itself.
void CallIfSet(std::function<void()> action) {
    if (action)
        action();
}

}  // namespace

CmdPlaySound& CmdPlaySound::Get(Vec3 soundPos, AudioClipPtr audioClip, bool oneShot, bool loop, bool autoDestroy,
                                bool isStereo) {
    SceneObject& object = SceneObject::Create("SoundPlayer");
    object.SetPosition(soundPos);
    auto& command = object.Add<CmdPlaySound>();
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = isStereo ? 1 : 0;
    command.Init(std::move(audioClip), source, oneShot, loop, autoDestroy);
    return command;
}

void CmdPlaySound::Init(AudioClipPtr audioClip, AudioSource& audioSource, bool oneShot, bool loop, bool autoDestroy) {
    _audioSource = audioSource;
    audioSource.clip = _audioClip = std::move(audioClip);
    audioSource.loop = loop;
    _oneShot = oneShot;
    _autoDestroy = autoDestroy;
}

void CmdPlaySound::Execute() {
    if (_oneShot)
        _audioSource->PlayOneShot(_audioClip);
    else
        _audioSource->Play();
    if (_autoDestroy)
        UndoAfterPlayEnds();
}

void CmdPlaySound::UndoAfterPlayEnds() {
    // Without a clip the delay is 0, so the object still gets removed.
    CallAfter(_audioClip ? _audioClip->Length() : 0, [this] { Undo(); });
}

void SoundStorage::PlaySound(Vec3 position) {
    CmdPlaySound::Get(position, _audioClip, _isOneShot, false, true, _isStereo).Execute();
}

CmdWait& CmdWait::Get(CmdWaitData data) {
    SceneObject& object = SceneObject::Create(Format("cmdWait_exectionTime:{0}", data.ExecutionTime));
    if (data.KeepAlive)
        object.KeepAcrossScenes();
    auto& command = object.Add<CmdWait>();
    command.Construct(std::move(data));
    return command;
}

void CmdWait::Construct(CmdWaitData data) {
    _data = std::move(data);
    Undo();
}

void CmdWait::Execute() {
    // A paused, failed or complete command is ignored until `Undo` returns it to `Inited`.
    if (CurrentState == CMDState::Inited)
        StartRoutine(Wait());
}

Routine CmdWait::Wait() {
    CurrentState = CMDState::Running;
    // For a wait of 1 second and frames of 0.4, the body runs at 0, 0.4 and 0.8, and the wait
    // completes at 1.2. A wait of 0 skips the body, failure test included.
    while (_tempExec < _data.ExecutionTime) {
        if (_data.FailCondition && _data.FailCondition())
            Fail();
        CallIfSet(_data.OnExecute);
        _tempExec += Time::DeltaTime();
        co_await NextFrame{};
    }
    CurrentState = CMDState::Complete;
    CallIfSet(_data.OnComplete);
    if (_data.DestroyAfterComplete)
        Object().Destroy();
}

void CmdWait::Halt(CMDState state) {
    // Leaves `_tempExec` alone, so a paused or failed wait still reports how far it got.
    StopAllRoutines();
    CurrentState = state;
}

void CmdWait::Fail() {
    // The state changes before the callback, so an `OnFail` that calls `Undo` does not have its
    // new state overwritten.
    Halt(CMDState::Fail);
    CallIfSet(_data.OnFail);
}

void CmdWait::Undo() {
    Halt(CMDState::Inited);
    _tempExec = 0;
}

void TimerCommand::Execute() {
    // Executing again during a run starts the time over.
    SetExecutionState(true);
    ResetTimer();
}

void TimerCommand::OnUpdate() {
    if (!_inExecution)
        return;
    _timer += Time::DeltaTime();
    if (_timer >= _executeTime)
        Undo();
}

}  // namespace Core
