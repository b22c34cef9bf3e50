#pragma once

#include "engine/audio/Audio.h"
#include "shell/Shell.h"

namespace Core {

class ICommand {
public:
    virtual void Execute() = 0;
    virtual void Undo() = 0;

protected:
    ~ICommand() = default;
};

/// The base of commands that are plain objects.
class Command : public ICommand {
public:
    virtual ~Command() = default;
};

/// The base of commands that live in the scene.
class BehaviourCommand : public Component, public ICommand {};

/// One clip on an object of its own, which undoing destroys.
class CmdPlaySound : public BehaviourCommand {
public:
    /// With `isStereo` the sound comes from `soundPos`.
    static CmdPlaySound& Get(Vec3 soundPos, AudioClipPtr audioClip, bool oneShot, bool loop, bool autoDestroy,
                             bool isStereo);

    void Init(AudioClipPtr audioClip, AudioSource& audioSource, bool oneShot, bool loop, bool autoDestroy);
    void Execute() override;
    void UndoAfterPlayEnds();
    void Undo() override { Object().Destroy(); }

private:
    Ref<AudioSource> _audioSource;
    AudioClipPtr _audioClip;
    bool _oneShot = false;
    bool _autoDestroy = false;
};

class ISoundable {
public:
    virtual void PlaySound() = 0;
    virtual void PlaySound(Vec3 position) = 0;

protected:
    ~ISoundable() = default;
};

/// Plays its template's clip on demand.
class SoundStorage : public Component, public ISoundable {
public:
    void PlaySound() override { PlaySound(Object().Position()); }
    void PlaySound(Vec3 position) override;

    AudioClipPtr _audioClip;
    bool _isOneShot = true;
    bool _isStereo = false;
};

/// Any of its functions may be empty.
struct CmdWaitData {
    float ExecutionTime = 0;  ///< seconds
    std::function<void()> OnComplete;
    std::function<void()> OnExecute;  ///< in every frame of the wait
    std::function<void()> OnFail;
    std::function<bool()> FailCondition;
    bool KeepAlive = false;  ///< across scenes
    bool DestroyAfterComplete = false;
};

/// A wait that reports its progress and can fail. Once paused, it runs again only after being undone.
class CmdWait : public BehaviourCommand {
public:
    enum class CMDState { Inited, Running, Paused, Complete, Fail };

    static CmdWait& Get(CmdWaitData data);

    void Construct(CmdWaitData data);
    void Execute() override;
    void Pause() { Halt(CMDState::Paused); }
    void Fail();
    void Undo() override;

    void SetExecutedTime(float time) { _tempExec = time; }
    float ExecutedTime() const { return _tempExec; }
    float EstimateInSeconds() const { return _data.ExecutionTime - _tempExec; }
    float Progress() const { return _data.ExecutionTime > 0 ? Clamp01(_tempExec / _data.ExecutionTime) : 1; }

    CMDState CurrentState = CMDState::Inited;

private:
    Routine Wait();
    void Halt(CMDState state);

    CmdWaitData _data;
    float _tempExec = 0;
};

/// Is in execution for a time, and then undoes itself.
class TimerCommand : public BehaviourCommand {
public:
    void Init(float executeTime) { _executeTime = executeTime; }
    void Execute() override;
    void Undo() override { SetExecutionState(false); }

    bool IsInExecution() const { return _inExecution; }
    void SetExecutionState(bool inExecution) { _inExecution = inExecution; }
    void ResetTimer() { _timer = 0; }
    void UpdateEnableState(bool enabled) { SetEnabled(enabled); }

private:
    void OnUpdate() override;

    float _executeTime = 0;
    float _timer = 0;
    bool _inExecution = false;
};

}  // namespace Core
